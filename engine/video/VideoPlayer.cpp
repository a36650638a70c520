/*
 * Play picks the clip, Advance moves the clock and chooses a frame, and Show puts that frame into
 * the texture. playingClip_ is kept apart from the public `clip`, so assigning a new clip changes
 * nothing until the next Play.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/video/VideoSystem.h"

namespace engine {

void VideoPlayer::Play() {
    if (!clip) {
        Log::Warning("VideoPlayer on '" + gameObject().Path() + "' has no clip to play");
        return;
    }
    // Another clip starts from zero with a new texture, as its size may differ; the same clip
    // resumes at time_.
    if (playingClip_ != clip) {
        Stop();
        playingClip_ = clip;
    }
    playing_ = true;
}

void VideoPlayer::Pause() {
    playing_ = false;
}

void VideoPlayer::Stop() {
    playing_ = false;
    time_ = 0.0f;
    shown_ = -1;
    texture_.reset();
    playingClip_.reset();
}

void VideoPlayer::Show(int frame) {
    if (frame == shown_) {
        return;
    }
    if (playingClip_->DecodeFrame(frame, pixels_)) {
        if (!texture_) {
            texture_ =
                Texture::Make(playingClip_->name(), playingClip_->width(), playingClip_->height());
        }
        // The swap leaves the previous picture's buffer in pixels_ for the next decode to reuse.
        texture_->rgba.swap(pixels_);
        ++texture_->version;
    }
    shown_ = frame;  // a frame that fails keeps the last picture and is not retried
}

void VideoPlayer::Advance(float seconds) {
    if (!playing_ || !playingClip_) {
        return;
    }
    if (shown_ < 0) {
        Show(0);  // the first frame: the clock starts once it is up
        return;
    }
    const Ref<VideoPlayer> self(this);
    const float length = playingClip_->length();
    // A negative speed holds the clock still; playback does not run backwards.
    time_ += std::max(0.0f, seconds * playbackSpeed);
    if (time_ >= length) {
        if (isLooping) {
            // Keeps the overshoot: 2.1 seconds into a 2-second clip becomes 0.1.
            time_ = std::fmod(time_, length);
        } else {
            time_ = length;
            playing_ = false;
        }
        loopPointReached.Invoke();
        if (!self || !playingClip_) {
            return;  // a listener destroyed or stopped the player
        }
    }
    const int last = playingClip_->frameCount() - 1;
    // At the very end the index is one too high: 30 frames at 10 per second give 30 at 3.0
    // seconds, clamped to 29.
    Show(std::min(last, static_cast<int>(std::floor(time_ * playingClip_->frameRate()))));
}

void VideoPlayer::OnEnable() {
    if (auto* system = world().GetSystem<VideoSystem>()) {
        system->Add(*this);
    }
    if (playOnAwake && clip) {
        Play();
    }
}

void VideoPlayer::OnDisable() {
    Pause();
    if (auto* system = world().GetSystem<VideoSystem>()) {
        system->Remove(*this);
    }
}

}  // namespace engine
