// Where the ads sit: banners at their edge inside a notched phone's insets, a phone's size on
// any screen; a native card over the part of its rectangle that no banner hides, or none.
#include "sdk/AdLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "tests/sdk/SdkFixture.h"

namespace {

using engine::Rect;

using PublisherSdk::BannerView;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 0.01f);
    EXPECT_NEAR(r.y, y, 0.01f);
    EXPECT_NEAR(r.width, w, 0.01f);
    EXPECT_NEAR(r.height, h, 0.01f);
}

class AdLayoutTest : public SdkFixture {};

TEST_F(AdLayoutTest, BannersKeepAPhonesSizeAndStayInsideTheInsets) {
    engine::Screen::SetSize(1080, 1920);
    ExpectRect(PublisherSdk::BannerRect(BannerPosition::Bottom), 0, 0, 1080, 168.75f);
    ExpectRect(PublisherSdk::BannerRect(BannerPosition::Top), 0, 1751.25f, 1080, 168.75f);
    engine::Screen::SetSize(1920, 1080);  // landscape: as tall as on a phone of that height
    ExpectRect(PublisherSdk::BannerRect(BannerPosition::Bottom), 0, 0, 1920, 94.921875f);
    engine::Screen::SetSize(1170, 2532);
    engine::Screen::SetSafeInsets({141, 0, 102, 0});
    ExpectRect(PublisherSdk::BannerRect(BannerPosition::Bottom), 0, 102, 1170, 182.8125f);
    ExpectRect(PublisherSdk::BannerRect(BannerPosition::Top), 0, 2532 - 141 - 182.8125f, 1170,
               182.8125f);
    engine::Screen::SetSize(2532, 1170);
    engine::Screen::SetSafeInsets({0, 0, 63, 141});
    ExpectRect(PublisherSdk::BannerRect(BannerPosition::Bottom), 141, 63, 2391, 102.83203f);
}

TEST_F(AdLayoutTest, ANativeCardIsWhatNoBannerHidesAndNothingWhenTooLittleIsLeft) {
    engine::Screen::SetSize(1080, 1920);
    const BannerView bottom{"banner", BannerPosition::Bottom, BannerType::Banner};
    const BannerView top{"banner_top", BannerPosition::Top, BannerType::Banner};
    const PublisherSdk::PixelRect menu{10, 134, 450, 540};
    ExpectRect(*PublisherSdk::NativeCardRect(menu, {}), 10, 134, 450, 540);
    ExpectRect(*PublisherSdk::NativeCardRect(menu, {bottom}), 10, 168.75f, 450, 505.25f);
    // Reaching past the top of the screen and under a top banner.
    ExpectRect(*PublisherSdk::NativeCardRect({0, 1500, 600, 900}, {top}), 0, 1500, 600, 251.25f);
    // A sliver (under a card's 60 points) is not drawn, nor is a rectangle without width.
    EXPECT_FALSE(PublisherSdk::NativeCardRect({0, 0, 600, 280}, {bottom}));
    EXPECT_FALSE(PublisherSdk::NativeCardRect({0, 400, 1, 300}, {}));
}

TEST_F(AdLayoutTest, TheAdsOnScreenAreTheNativeCardsAndTheBanners) {
    engine::Screen::SetSize(1080, 1920);
    Configure({"placements.banner.kind=banner", "placements.card.kind=native"});
    Backend().OpenAd("banner", {});
    Backend().OpenNativeAt("card", {10, 134, 450, 540});
    const std::vector<PublisherSdk::AdOnScreen> ads = PublisherSdk::AdsOnScreen(Backend());
    ASSERT_EQ(ads.size(), 2u);
    EXPECT_EQ(ads[0].placement, "card");
    ExpectRect(ads[0].rect, 10, 168.75f, 450, 505.25f);
    EXPECT_EQ(ads[1].placement, "banner");
    ExpectRect(ads[1].rect, 0, 0, 1080, 168.75f);
}

}  // namespace
