/*
 * Remembers in the process state that the toast was requested; while saving works the flag stays
 * false, so a failure later in the run is still announced.
 */
#include "game/level/UnsavedProgressNotice.h"

#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/PublisherSdk.h"

namespace {

struct Notice {
    bool told = false;  // this run's player has been told
};

}  // namespace

void UnsavedProgressNotice::TellOnce() {
    bool& told = engine::ProcessState::Get<Notice>().told;
    if (told || engine::PlayerPrefs::CanSave()) {
        return;
    }
    told = true;
    PublisherSdk::SdkTools::showToast(kText);
}
