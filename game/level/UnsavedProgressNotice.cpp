#include "game/level/UnsavedProgressNotice.h"

#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/PublisherSdk.h"

namespace {

bool told = false;
[[maybe_unused]] const bool kResetRegistered =
    (engine::ProcessState::OnReset([] { told = false; }), true);

}  // namespace

void UnsavedProgressNotice::TellOnce() {
    if (told || engine::PlayerPrefs::CanSave()) {
        return;
    }
    told = true;
    PublisherSdk::SdkTools::showToast(kText);
}
