#pragma once
// RawImage: draws a texture made at run time (a video frame, a render) in its rectangle,
// tinted by `color`. Without a texture it draws nothing but still catches the pointer.
#include <memory>

#include "engine/core/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
