#pragma once
// WebPages: the pages the SDK opens over the game (privacy policy, user agreement, more
// games), one of each at most, each until its time is up or the player closes it.
#include <vector>

#include "sdk/SdkViews.h"

namespace PublisherSdk {

class WebPages {
  public:
    // Opens the page until `until` (kForever: until closed), in place of its earlier opening.
    void Open(WebPage page, double until, double now);
    void Close(WebPage page);
    std::vector<PageView> Shown(double now) const;

  private:
    struct Page {
        WebPage page;
        double until;
    };
    std::vector<Page> pages_;
};

}  // namespace PublisherSdk
