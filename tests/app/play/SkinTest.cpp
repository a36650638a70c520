// Hole skins on the settings panel, in a real level with the real SDK settings: a locked skin is
// unlocked only by a watched "skin" video, the choice shows on the hole at once, and both the
// unlock and the choice survive a restart of the game.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/HoleSkins.h"
#include "sdk/SdkBackend.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using PublisherSdk::SdkBackend;
using testing_support::PlayFixture;

class SkinTest : public PlayFixture {
  protected:
    void OpenSettings() {
        StartAt(1);
        ASSERT_TRUE(Press("Canvas/MainMenu/BtnSettings"));
    }
    bool Locked(int skin) { return Shown(Swatch(skin, "Lock").c_str()); }
    bool Chosen(int skin) { return Shown(Swatch(skin, "Chosen").c_str()); }
    static std::string Swatch(int skin, const std::string& part = "") {
        return "Canvas/SettingsPanel/Skins/Skin" + std::to_string(skin) +
               (part.empty() ? "" : "/" + part);
    }
    std::shared_ptr<engine::Texture> HoleTexture() {
        return world->FindByPath("Hole/Surface")
            ->GetComponent<engine::MeshRenderer>()
            ->sharedMaterial()
            ->mainTexture();
    }
    // Runs frames until no ad is on screen (the video plays to its end, or is closed early).
    void UntilAdGone() {
        for (int i = 0; i < 60 * 30 && SdkBackend::Instance().fullscreen(); ++i) {
            world->Step();
        }
        world->RunFrames(2);  // the answer arrives on a later frame
    }
    int ShopEvents() {
        int n = 0;
        for (const auto& e : SdkBackend::Instance().journal().Find("SdkStats", "customEvent")) {
            n += e.args.asArray()[0].asString() == "shop" ? 1 : 0;
        }
        return n;
    }
};

TEST_F(SkinTest, AWatchedVideoUnlocksAndDressesTheHoleAndBothSurviveARestart) {
    OpenSettings();
    EXPECT_TRUE(Chosen(0));
    EXPECT_FALSE(Locked(0));
    for (int skin = 1; skin < 4; ++skin) {
        EXPECT_TRUE(Locked(skin)) << skin;
    }
    EXPECT_EQ(HoleTexture(), HoleSkins::Rings(0));

    ASSERT_TRUE(Press(Swatch(2)));
    ASSERT_TRUE(SdkBackend::Instance().fullscreen());
    EXPECT_EQ(SdkBackend::Instance().fullscreen()->placement, "skin");
    EXPECT_TRUE(Locked(2)) << "nothing is given before the video ends";
    UntilAdGone();
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Chosen(2));
    EXPECT_FALSE(Chosen(0));
    EXPECT_EQ(HoleTexture(), HoleSkins::Rings(2)) << "the hole wears it at once";
    EXPECT_EQ(ShopEvents(), 1);

    // Back to the classic and again to the unlocked one: no video for owned skins.
    ASSERT_TRUE(Press(Swatch(0)));
    EXPECT_TRUE(Chosen(0));
    ASSERT_TRUE(Press(Swatch(2)));
    EXPECT_FALSE(SdkBackend::Instance().fullscreen());
    EXPECT_TRUE(Chosen(2));

    Restart();
    OpenSettings();
    EXPECT_TRUE(Chosen(2));
    EXPECT_FALSE(Locked(2));
    EXPECT_TRUE(Locked(1));
    EXPECT_EQ(HoleTexture(), HoleSkins::Rings(2)) << "the next run's hole";
}

TEST_F(SkinTest, AVideoClosedEarlyOrFailedUnlocksNothing) {
    OpenSettings();
    for (auto ending :
         {PublisherSdk::VideoEnding::ClosedEarly, PublisherSdk::VideoEnding::Failed}) {
        SdkBackend::Instance().SetNextVideoEnding(ending);
        ASSERT_TRUE(Press(Swatch(1)));
        UntilAdGone();
        EXPECT_TRUE(Locked(1));
        EXPECT_TRUE(Chosen(0));
        EXPECT_EQ(HoleTexture(), HoleSkins::Rings(0));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("skinOwned_violet", 0), 0);
    }
    EXPECT_EQ(ShopEvents(), 0);
}

TEST_F(SkinTest, AStoredChoiceOfASkinNotOwnedShowsTheClassicHoleWithAWarning) {
    for (int stored : {3, 99, -1}) {
        SCOPED_TRACE(stored);
        engine::PlayerPrefs::SetInt("holeSkin", stored);
        log.Clear();
        OpenSettings();
        EXPECT_EQ(HoleTexture(), HoleSkins::Rings(0));
        EXPECT_TRUE(Chosen(0));
        bool warned = false;
        for (const engine::LogLine& line : log.lines()) {
            warned |= line.level == engine::LogLevel::Warning &&
                      line.text.find("'holeSkin'") != std::string::npos;
        }
        EXPECT_TRUE(warned);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("holeSkin", 0), stored) << "the entry is kept";
    }
}

}  // namespace
