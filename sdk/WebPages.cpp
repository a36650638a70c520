/*
 * Keeps open pages in a TimedViews, where reopening a page replaces its entry and end time.
 */
#include "sdk/WebPages.h"

namespace PublisherSdk {

void WebPages::Open(WebPage page, double until, double now) {
    pages_.Show(page, until, now, true);
}

void WebPages::Close(WebPage page) {
    pages_.Hide(page);
}

std::vector<PageView> WebPages::Shown(double now) const {
    return pages_.Shown<PageView>(now);
}

}  // namespace PublisherSdk
