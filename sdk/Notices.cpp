#include "sdk/Notices.h"

namespace PublisherSdk {

void Notices::ShowToast(std::string text, double until, double now) {
    std::erase_if(toasts_, [now](const Toast& t) { return t.until <= now; });
    toasts_.push_back({std::move(text), until});
}

std::vector<ToastView> Notices::toasts(double now) const {
    std::vector<ToastView> shown;
    for (const Toast& toast : toasts_) {
        if (toast.until > now) {
            shown.push_back({toast.text, Remaining(toast.until, now)});
        }
    }
    return shown;
}

int Notices::OpenDialog() {
    dialogOpen_ = true;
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
