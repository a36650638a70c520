#pragma once
// The words every part of the SDK speaks about ads: how an ad answers, what comes back with the
// answer, where a banner sits and what kind it is. The facets, the backend and its settings all
// use these; none of them has to include another facet for them.
#include <array>
#include <functional>
#include <string>

#include "engine/core/EnumNames.h"

namespace PublisherSdk {

enum class AdResult { NotReady = -1, Success = 0, Failed = 1 };

// Passed back with every result; the game treats it as opaque.
struct AdParams {
    std::string placement;
    int requestId = 0;
};

using AdCallback = std::function<void(AdResult, const AdParams&)>;

// Screen pixels, origin bottom-left.
struct PixelRect {
    int x, y, width, height;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace PublisherSdk

// The mediation plug-in's banner options (outside the SDK's namespace, as the plug-in has them).
enum class BannerPosition { Top, Bottom };
enum class BannerType { Banner, SmartBanner };

// The names the journal and the settings give them.
template <>
struct engine::EnumNames<PublisherSdk::AdResult> {
    using R = PublisherSdk::AdResult;
    static constexpr std::array table{engine::EnumName<R>{R::NotReady, "NotReady"},
                                      engine::EnumName<R>{R::Success, "Success"},
                                      engine::EnumName<R>{R::Failed, "Failed"}};
};
template <>
struct engine::EnumNames<BannerPosition> {
    using P = BannerPosition;
    static constexpr std::array table{engine::EnumName<P>{P::Top, "top"},
                                      engine::EnumName<P>{P::Bottom, "bottom"}};
};
