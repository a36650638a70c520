#pragma once
// qor::AudioUiSession: the sound and UI helpers' state for one run of the game, owned by
// engine::ProcessState (ResetAll forgets it); SoundManager::_instance refers into it.
#include "engine/core/Ref.h"

namespace qor {

class SoundManager;

struct AudioUiSession {
    engine::Ref<SoundManager> soundManager;
};

}  // namespace qor
