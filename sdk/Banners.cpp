/*
 * Keeps the requested banners in a list and filters it on each query, so a banner waiting for its
 * ad appears without being shown again.
 */
#include "sdk/Banners.h"

namespace PublisherSdk {

void Banners::Show(BannerView banner) {
    // Removing the old entry first keeps placements unique, and a banner shown again moves to the
    // end of the list.
    Close(banner.placement);
    banners_.push_back(std::move(banner));
}

void Banners::Close(std::string_view placement) {
    std::erase_if(banners_, [&](const BannerView& b) { return b.placement == placement; });
}

std::vector<BannerView> Banners::Shown(const std::function<bool(std::string_view)>& filled) const {
    std::vector<BannerView> shown;
    for (const BannerView& banner : banners_) {
        if (banner.placement == kMediation || filled(banner.placement)) {
            shown.push_back(banner);
        }
    }
    return shown;
}

}  // namespace PublisherSdk
