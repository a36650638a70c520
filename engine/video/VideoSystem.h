#pragma once
// VideoSystem: moves every enabled VideoPlayer on by the frame's unscaled time in the animate
// phase (decoding the frames they show). Without it players keep their state but show nothing.
#include "engine/core/ComponentList.h"
#include "engine/core/World.h"

namespace engine {

class VideoPlayer;

class VideoSystem : public WorldSystem {
  public:
    void OnAnimate(World& world) override;
    void Add(VideoPlayer& player);
    void Remove(VideoPlayer& player);

  private:
    ComponentList<VideoPlayer> players_;
};

// Installs the system once per world; later calls return the same system.
VideoSystem& InstallVideo(World& world);

}  // namespace engine
