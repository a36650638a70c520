#include "sdk/AdCreative.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "sdk/SdkConfig.h"

using namespace PublisherSdk;

namespace {

// Every placement of the shipped settings shows a whole creative of its kind, and never its
// own name: placement names are for developers.
TEST(AdCreativeTest, EveryPlacementShowsACreativeOfItsKindAndNotItsName) {
    const SdkConfig config = LoadSdkConfig(HOLE_CONTENT_DIR "/sdk.json", {});
    ASSERT_FALSE(config.placements.empty());
    const std::string all = AllCreativeTexts();
    for (const PlacementConfig& p : config.placements) {
        SCOPED_TRACE(p.name);
        const AdCreative& ad = CreativeFor(p.kind, p.name);
        for (const std::string_view text : {ad.title, ad.line, ad.advertiser, ad.action}) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find(p.name), std::string_view::npos) << text;
            EXPECT_NE(all.find(text), std::string::npos) << "the window's font must hold it";
        }
        EXPECT_NE(ad.from, ad.to) << "the art is a gradient";
        EXPECT_EQ(&CreativeFor(p.kind, p.name), &ad) << "one placement, one creative";
    }
    // A kind draws from its own stock: the same name as a native card and as a banner.
    EXPECT_NE(CreativeFor(PlacementKind::Native, "mini_video").title,
              CreativeFor(PlacementKind::Banner, "mini_video").title);
}

}  // namespace
