/*
 * Keeps timed toasts and the open state of one dialog.
 */
#include "sdk/Notices.h"

namespace PublisherSdk {

void Notices::ShowToast(std::string text, double until, double now) {
    toasts_.Show(std::move(text), until, now, false);  // the same text twice shows twice
}

std::vector<ToastView> Notices::toasts(double now) const {
    return toasts_.Shown<ToastView>(now);
}

int Notices::OpenDialog() {
    dialogOpen_ = true;
    // Closing leaves the number alone, so each opening gets a new one, starting at 1.
    return ++dialogId_;
}

bool Notices::CloseDialog() {
    if (!dialogOpen_) {
        return false;
    }
    dialogOpen_ = false;
    return true;
}

}  // namespace PublisherSdk
