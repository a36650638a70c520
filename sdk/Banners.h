#pragma once
// Banners: the banner strips the SDK shows, one per placement plus the mediation plug-in's.
#include <functional>
#include <string_view>
#include <vector>

#include "sdk/SdkViews.h"

namespace PublisherSdk {

class Banners {
  public:
    static constexpr const char* kMediation = "MediationAds";

    // Shows the banner in place of the one its placement showed before.
    void Show(BannerView banner);
    void Close(std::string_view placement);
    // On screen now: the plug-in's banner always, a placement's once `filled` says it is.
    std::vector<BannerView> Shown(const std::function<bool(std::string_view)>& filled) const;

  private:
    std::vector<BannerView> banners_;
};

}  // namespace PublisherSdk
