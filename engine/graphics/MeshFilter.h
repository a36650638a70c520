#pragma once
// MeshFilter: which mesh its object's MeshRenderer draws. In a scene file the field "mesh"
// names a primitive ("Cube", "Sphere", ...).
#include <memory>

#include "engine/core/Component.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
