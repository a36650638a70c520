#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {

// Hears nothing; every voice "starts" so the sources' state is what it would be with a device.
class SilentBackend : public AudioBackend {
  public:
    Voice Start(const std::shared_ptr<const AudioClip>&, const VoiceSettings&) override {
        return ++last_;
    }
    void Update(Voice, const VoiceSettings&) override {}
    void Stop(Voice) override {}

  private:
    Voice last_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudioBackend() {
    return std::make_unique<SilentBackend>();
}

}  // namespace engine
