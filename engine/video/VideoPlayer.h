#pragma once
// VideoPlayer: plays a VideoClip into a texture, for a RawImage or a material to show.
//
// Contract:
// - texture() is null until the first frame has been decoded: Play prepares, and the frame
//   after it (the VideoSystem's animate phase) decodes frame 0 and starts the clock. From then
//   on the texture is the same object, its pixels replaced (and `version` bumped) whenever the
//   shown frame changes.
// - The clock is unscaled time times playbackSpeed: pausing the game does not pause videos.
// - At the end of the clip loopPointReached is invoked; a looping player starts again from
//   frame 0, any other stops on its last frame (the texture stays).
// - Pause keeps the frame and the time; Play then resumes. Stop goes back to the start and
//   drops the texture.
// - With playOnAwake it plays whenever its object becomes active; disabling it pauses it.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Texture.h"
#include "engine/video/VideoClip.h"

namespace engine {

class VideoPlayer : public Component {
  public:
    std::shared_ptr<VideoClip> clip;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1.0f;
    Event<> loopPointReached;

    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return !playing_ && texture_ != nullptr; }
    // Seconds into the clip.
    float time() const { return time_; }
    // The frame shown, -1 before the first.
    int frame() const { return shown_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    // Moves playback on by `seconds` of unscaled time; called by the VideoSystem.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(int frame);

    std::shared_ptr<Texture> texture_;
    std::shared_ptr<const VideoClip> playingClip_;
    std::vector<std::uint8_t> pixels_;
    float time_ = 0.0f;
    int shown_ = -1;
    bool playing_ = false;
};

}  // namespace engine
