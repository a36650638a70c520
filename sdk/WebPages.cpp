#include "sdk/WebPages.h"

namespace PublisherSdk {

void WebPages::Open(WebPage page, double until, double now) {
    std::erase_if(pages_, [&](const Page& p) { return p.page == page || p.until <= now; });
    pages_.push_back({page, until});
}

void WebPages::Close(WebPage page) {
    std::erase_if(pages_, [&](const Page& p) { return p.page == page; });
}

std::vector<PageView> WebPages::Shown(double now) const {
    std::vector<PageView> shown;
    for (const Page& page : pages_) {
        if (page.until > now) {
            shown.push_back({page.page, Remaining(page.until, now)});
        }
    }
    return shown;
}

}  // namespace PublisherSdk
