#pragma once
// SdkConfig: what the simulated SDK offers, read from content/sdk.json and `--sdk KEY=VALUE`
// overrides (KEY is a dotted path into the document: "placements.dj_mfzs.ending=closedEarly").
//
// Document (every key optional; unknown keys are refused so that typos do not pass silently):
//   channel            text or null (no channel id)
//   exitDialog         bool: the store supplies its own exit dialog
//   iconPushItem       bool: a cross-promotion item exists
//   toastSeconds       how long a toast stays (> 0)
//   pageSeconds        how long a web page stays before the player closes it (0: until closed)
//   exitDialogPolicy   "cancel" | "quit" | "wait": what the player picks in the store dialog
//   exitDialogSeconds  after how long the player picks it
//   pacing             { firstLevel, minSeconds, afterRewardedSeconds }: interstitials open
//                      only from the firstLevel-th level started this session, at least
//                      minSeconds after the last one closed and afterRewardedSeconds after a
//                      rewarded video closed
//   mediationInterstitial  the placement behind MediationAds::showInterstitial
//   placements         { name: { kind, ready, seconds, ending, closeAfter, answerDelay,
//                                position, levels } }
//     kind        "banner" | "interstitial" | "rewardedVideo" | "native"   (required)
//     ready       "always" | "never" | seconds of fill delay (counted from start-up and again
//                 after each show)
//     seconds     length of an interstitial or video on screen
//     ending      rewarded video: "watched" | "closedEarly" | "failed" | "never" (no answer)
//                 | "late" (answers answerDelay seconds after closing) | "twice"
//     closeAfter  closedEarly: when the player closes the video
//     position    banner: "top" | "bottom"
//     levels      interstitial: "all" | "none" | [level numbers] (isAdOpenInLevel)
// Errors: SdkConfigError "<source>: <key>: <problem> (got <value>)".
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "sdk/AdTypes.h"

namespace PublisherSdk {

class SdkConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class PlacementKind { Banner, Interstitial, RewardedVideo, Native };
enum class ReadyMode { Always, AfterDelay, Never };
enum class VideoEnding { Watched, ClosedEarly, Failed, Never, Late, Twice };
enum class ExitDialogPolicy { Cancel, Quit, Wait };

struct PlacementConfig {
    std::string name;
    PlacementKind kind = PlacementKind::Interstitial;
    ReadyMode ready = ReadyMode::Always;
    float fillDelay = 0.0f;
    float seconds = 5.0f;
    VideoEnding ending = VideoEnding::Watched;
    float closeAfter = 3.0f;
    float answerDelay = 5.0f;
    BannerPosition position = BannerPosition::Bottom;
    bool allLevels = true;
    std::vector<int> levels;  // when not allLevels

    bool OpensInLevel(int level) const;
};

struct PacingConfig {
    int firstLevel = 3;
    float minSeconds = 45.0f;
    float afterRewardedSeconds = 30.0f;
};

struct SdkConfig {
    std::optional<std::string> channel;
    bool exitDialog = false;
    bool iconPushItem = false;
    float toastSeconds = 2.0f;
    float pageSeconds = 3.0f;
    ExitDialogPolicy exitDialogPolicy = ExitDialogPolicy::Cancel;
    float exitDialogSeconds = 3.0f;
    PacingConfig pacing;
    std::string mediationInterstitial = "mediation_interstitial";
    std::vector<PlacementConfig> placements;

    const PlacementConfig* Find(std::string_view placement) const;
};

// Reads a parsed document; throws SdkConfigError naming `source`, the key and the bad value.
SdkConfig ParseSdkConfig(const engine::Value& document, std::string_view source);
// Sets one "KEY=VALUE" into the document. VALUE reads as JSON when it is valid JSON (numbers,
// true/false, null, "quoted"), else as plain text. Throws SdkConfigError on a malformed pair,
// or on a key longer than kMaxOverrideKeyLength characters or of more dotted parts than
// kMaxOverrideKeyParts (the deepest setting has three).
constexpr std::size_t kMaxOverrideKeyLength = 256;
constexpr long kMaxOverrideKeyParts = 8;
void ApplySdkOverride(engine::Value& document, std::string_view keyValue);
// The file (when `path` is not empty) with the overrides applied in order, then parsed.
SdkConfig LoadSdkConfig(const std::string& path, const std::vector<std::string>& overrides);

}  // namespace PublisherSdk

// The settings' names ("rewardedVideo", "closedEarly", "quit").
template <>
struct engine::EnumNames<PublisherSdk::PlacementKind> {
    using K = PublisherSdk::PlacementKind;
    static constexpr std::array table{engine::EnumName<K>{K::Banner, "banner"},
                                      engine::EnumName<K>{K::Interstitial, "interstitial"},
                                      engine::EnumName<K>{K::RewardedVideo, "rewardedVideo"},
                                      engine::EnumName<K>{K::Native, "native"}};
};
template <>
struct engine::EnumNames<PublisherSdk::VideoEnding> {
    using E = PublisherSdk::VideoEnding;
    static constexpr std::array table{engine::EnumName<E>{E::Watched, "watched"},
                                      engine::EnumName<E>{E::ClosedEarly, "closedEarly"},
                                      engine::EnumName<E>{E::Failed, "failed"},
                                      engine::EnumName<E>{E::Never, "never"},
                                      engine::EnumName<E>{E::Late, "late"},
                                      engine::EnumName<E>{E::Twice, "twice"}};
};
template <>
struct engine::EnumNames<PublisherSdk::ExitDialogPolicy> {
    using P = PublisherSdk::ExitDialogPolicy;
    static constexpr std::array table{engine::EnumName<P>{P::Cancel, "cancel"},
                                      engine::EnumName<P>{P::Quit, "quit"},
                                      engine::EnumName<P>{P::Wait, "wait"}};
};
