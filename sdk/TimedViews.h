#pragma once
// TimedViews<T>: what the SDK shows for a while (toasts, web pages), each entry until its time
// is up; the views list what is still up with the seconds it has left.
#include <vector>

#include "sdk/SdkViews.h"

namespace PublisherSdk {

template <class T>
class TimedViews {
  public:
    // Shows `item` until `until`, dropping what is over at `now` and, with `once`, the item's
    // earlier showing.
    void Show(T item, double until, double now, bool once) {
        std::erase_if(entries_,
                      [&](const Entry& e) { return e.until <= now || (once && e.item == item); });
        entries_.push_back({std::move(item), until});
    }
    void Hide(const T& item) {
        std::erase_if(entries_, [&](const Entry& e) { return e.item == item; });
    }
    // Each entry still up at `now` as a View{item, seconds left}.
    template <class View>
    std::vector<View> Shown(double now) const {
        std::vector<View> shown;
        for (const Entry& entry : entries_) {
            if (entry.until > now) {
                shown.push_back({entry.item, Remaining(entry.until, now)});
            }
        }
        return shown;
    }

  private:
    struct Entry {
        T item;
        double until;
    };
    std::vector<Entry> entries_;
};

}  // namespace PublisherSdk
