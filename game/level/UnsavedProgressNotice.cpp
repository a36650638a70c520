/*
 * Shows up to two toasts about the preference store, with flags in the process state keeping
 * repeated calls quiet.
 */
#include "game/level/UnsavedProgressNotice.h"

#include "engine/core/ProcessState.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/PublisherSdk.h"

namespace {

struct Notice {
    bool toldUnsaved = false;  // this run's player has been told
    bool toldKeptAside = false;
};

}  // namespace

void UnsavedProgressNotice::TellOnce() {
    Notice& notice = engine::ProcessState::Get<Notice>();
    if (!notice.toldKeptAside && engine::PlayerPrefs::ProgressKeptAside()) {
        notice.toldKeptAside = true;
        PublisherSdk::SdkTools::showToast(kKeptAsideText);
    }
    // CanSave is asked again on each call until it first fails, so a write failure later in the
    // run is still announced.
    if (!notice.toldUnsaved && !engine::PlayerPrefs::CanSave()) {
        notice.toldUnsaved = true;
        PublisherSdk::SdkTools::showToast(kText);
    }
}
