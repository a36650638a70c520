#pragma once
// WebPages: the pages the SDK opens over the game (privacy policy, user agreement, more
// games), one of each at most, each until its time is up or the player closes it.
#include <vector>

#include "sdk/SdkViews.h"
#include "sdk/TimedViews.h"

namespace PublisherSdk {

class WebPages {
  public:
    // Opens the page until `until` (kForever: until closed), in place of its earlier opening.
    void Open(WebPage page, double until, double now);
    void Close(WebPage page);
    std::vector<PageView> Shown(double now) const;

  private:
    TimedViews<WebPage> pages_;
};

}  // namespace PublisherSdk
