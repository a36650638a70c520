#pragma once
// Notices: the SDK's toasts and the store's exit dialog. A toast shows for its time; the dialog
// stays until it is answered, each opening numbered so that a timed answer meant for an
// earlier one is told apart.
#include <string>
#include <vector>

#include "sdk/SdkViews.h"
#include "sdk/TimedViews.h"

namespace PublisherSdk {

class Notices {
  public:
    void ShowToast(std::string text, double until, double now);
    std::vector<ToastView> toasts(double now) const;

    // Opens the dialog; returns the opening's number.
    int OpenDialog();
    bool dialogOpen() const { return dialogOpen_; }
    // Whether the dialog opened as `opening` is the one still open.
    bool IsOpen(int opening) const { return dialogOpen_ && dialogId_ == opening; }
    // Closes the dialog; false when none was open.
    bool CloseDialog();

  private:
    TimedViews<std::string> toasts_;
    bool dialogOpen_ = false;
    int dialogId_ = 0;
};

}  // namespace PublisherSdk
