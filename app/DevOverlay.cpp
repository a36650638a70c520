/*
 * Builds a tabbed ImGui window over the running game. InstallDevOverlay hands the render system a
 * callback that owns the overlay, and each call runs Draw, which records the frame time, reads the
 * toggle key and, while shown, lets the selected tab draw itself. Tabs read the SDK, the
 * preferences and the world afresh on each draw, so the overlay itself keeps just the frame
 * history, the shown flag and two journal counts. The Ads tab also writes choices back to the SDK
 * backend.
 */
#include "app/DevOverlay.h"

#include <imgui.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/level/DataMRPL.h"
#include "game/level/GameManager.h"
#include "sdk/SdkBackend.h"

namespace {

using PublisherSdk::SdkBackend;
using PublisherSdk::VideoEnding;

constexpr int kToggleKey = 1;  // F1
// Counted in frames, not time: 120 frames are two seconds at 60 a second and four at 30.
constexpr std::size_t kFrameHistory = 120;
constexpr std::size_t kJournalLines = 300;  // the newest; older ones scroll away
constexpr float kTextScale = 0.5f;          // the game's font is rasterised large for headings

// The combo on the Ads tab offers these in this order; an ending left out here cannot be picked
// there.
constexpr std::array kEndings = {VideoEnding::Watched, VideoEnding::ClosedEarly,
                                 VideoEnding::Failed,  VideoEnding::Never,
                                 VideoEnding::Late,    VideoEnding::Twice};

// Holds the render system by reference, so it must not outlive it.
class DevOverlay {
  public:
    explicit DevOverlay(engine::RenderSystem& render) : render_(render) {}

    void Draw() {
        // Recorded before the shown check, so the graph already has its history when the window is
        // opened.
        RecordFrame();
        if (render_.FunctionKeyPressed(kToggleKey)) {
            shown_ = !shown_;
        }
        if (!shown_) {
            return;
        }
        // Journal entries, events and preferences can hold any text.
        render_.RequireCommonGlyphs();
        // The three pushes here are undone by PopStyleVar(3) at the end; the count must change
        // with them.
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8, 8));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 4.0f);
        ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 3.0f);
        // FirstUseEver places the window once; later moves and resizes by the user are kept.
        ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowSize(ImVec2(420, 520), ImGuiCond_FirstUseEver);
        ImGui::SetNextWindowBgAlpha(0.88f);
        // The close button writes false to shown_, which takes effect at the next Draw. Begin
        // returns false for a collapsed window, yet End must be called either way, so it stands
        // outside this branch.
        if (ImGui::Begin("Developer (F1)", &shown_)) {
            ImGui::SetWindowFontScale(kTextScale);
            if (ImGui::BeginTabBar("tabs")) {
                Tab("Frame", [this] { FrameTab(); });
                Tab("SDK", [this] { JournalTab(false); });
                Tab("Analytics", [this] {
                    ExportAnalytics();
                    JournalTab(true);
                });
                Tab("Ads", [] { AdsTab(); });
                Tab("Prefs", [] { PrefsTab(); });
                Tab("Game", [] { GameTab(); });
                ImGui::EndTabBar();
            }
        }
        ImGui::End();
        ImGui::PopStyleVar(3);
    }

  private:
    // Runs the body for the selected tab alone, so hidden tabs do no work. EndTabItem may follow
    // only a BeginTabItem that returned true.
    template <typename F>
    static void Tab(const char* name, F body) {
        if (ImGui::BeginTabItem(name)) {
            body();
            ImGui::EndTabItem();
        }
    }

    // A ring: next_ is the slot to write, and once the ring is full it is also the oldest frame.
    // After 121 frames slot 0 holds the newest, next_ is 1 and count_ stays at 120.
    void RecordFrame() {
        // Unscaled, so that a paused or slowed game still shows real frame times; seconds become
        // milliseconds.
        frames_[next_] = engine::Time::unscaledDeltaTime() * 1000.0f;
        next_ = (next_ + 1) % kFrameHistory;
        count_ = std::min(count_ + 1, kFrameHistory);
    }

    void FrameTab() const {
        float sum = 0.0f;
        float worst = 0.0f;
        for (std::size_t i = 0; i < count_; ++i) {
            sum += frames_[i];
            worst = std::max(worst, frames_[i]);
        }
        // The rate comes from the mean time, not from a mean of rates: frames of 10 and 30 ms give
        // 20 ms, so 50 a second. Both divisions are guarded against zero.
        const float mean = count_ ? sum / static_cast<float>(count_) : 0.0f;
        ImGui::Text("%.1f frames a second", mean > 0.0f ? 1000.0f / mean : 0.0f);
        ImGui::Text("frame time: mean %.2f ms, worst %.2f ms", mean, worst);
        ImGui::Text("frame %lld, time scale %.2f", engine::Time::frameCount(),
                    engine::Time::timeScale());
        // Starting a full ring at next_ draws oldest to newest. The scale reaches at least 33 ms,
        // so small jitter stays small, and grows with a worse frame.
        ImGui::PlotLines("##frames", frames_.data(), static_cast<int>(count_),
                         static_cast<int>(count_ == kFrameHistory ? next_ : 0), "ms", 0.0f,
                         std::max(33.0f, worst), ImVec2(-1, 120));
    }

    // The page's analytics file leaves the browser's storage as a download; on the desktop it is
    // a file already, and the overlay says where.
    static void ExportAnalytics() {
        const std::string& path = SdkBackend::Instance().analytics().path();
#ifdef __EMSCRIPTEN__
        if (ImGui::Button("Export analytics")) {
            // The object URL is released ten seconds after the click, since revoking it at once
            // could cut the download short.
            EM_ASM(
                {
                    const path = UTF8ToString($0);
                    if (!FS.analyzePath(path).exists) {
                        console.warn("W| analytics: no events recorded yet");
                        return;
                    }
                    const link = document.createElement("a");
                    link.href = URL.createObjectURL(new Blob([FS.readFile(path)], {
                        type:
                            "application/x-ndjson"
                    }));
                    link.download = "analytics.jsonl";
                    document.body.appendChild(link);
                    link.click();
                    link.remove();
                    setTimeout(
                        function() { URL.revokeObjectURL(link.href); }, 10000);
                },
                path.c_str());
        }
#else
        ImGui::TextUnformatted(path.empty() ? "analytics: not written (no data folder)"
                                            : ("analytics: " + path).c_str());
#endif
    }

    // Collects lines from the newest entry backwards, then prints them reversed, so the newest is
    // at the bottom. The limit counts matching lines only: with 1000 entries of which 50 are
    // analytics, the analytics view shows all 50.
    void JournalTab(bool analyticsOnly) {
        const PublisherSdk::SdkJournal& journal = SdkBackend::Instance().journal();
        const auto& entries = journal.entries();
        // The child takes the window's font scale with it: scaling it again would halve it.
        ImGui::BeginChild(analyticsOnly ? "analytics" : "journal", ImVec2(0, 0), false,
                          ImGuiWindowFlags_HorizontalScrollbar);
        std::vector<std::string> lines;
        for (auto it = entries.rbegin(); it != entries.rend() && lines.size() < kJournalLines;
             ++it) {
            if (!analyticsOnly || it->facet == "SdkStats") {
                lines.push_back(PublisherSdk::SdkJournal::ToJsonLine(*it));
            }
        }
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            // Unformatted, because a percent sign in an entry would be read as a format.
            ImGui::TextUnformatted(it->c_str());
        }
        // Follows new entries while the view is at the bottom; scrolled up, it stays put.
        long long& seen = analyticsOnly ? seenAnalytics_ : seenJournal_;
        // The scroll maximum still comes from the previous frame's content, so lines just added do
        // not make the view look scrolled up. Four pixels of slack are allowed.
        if (journal.recordedCount() != seen &&
            ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 4.0f) {
            ImGui::SetScrollHereY(1.0f);
        }
        // Updated even while scrolled up, so going back to the bottom follows again from the next
        // new entry.
        seen = journal.recordedCount();
        ImGui::EndChild();
    }

    static void AdsTab() {
        SdkBackend& sdk = SdkBackend::Instance();
        const std::optional<VideoEnding> next = sdk.nextVideoEnding();
        const std::string chosen = next ? engine::EnumText(*next) : std::string("as set");
        if (ImGui::BeginCombo("next rewarded video", chosen.c_str())) {
            if (ImGui::Selectable("as set", !next)) {
                sdk.SetNextVideoEnding(std::nullopt);
            }
            for (VideoEnding ending : kEndings) {
                const std::string name = engine::EnumText(ending);
                // An empty optional equals no ending, so no item here is marked while "as set" is
                // chosen.
                if (ImGui::Selectable(name.c_str(), next == ending)) {
                    sdk.SetNextVideoEnding(ending);
                }
            }
            ImGui::EndCombo();
        }
        // Drawn before the table, whose early return would otherwise skip it.
        OnScreen(sdk);
        if (!ImGui::BeginTable("placements", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders)) {
            return;
        }
        ImGui::TableSetupColumn("placement");
        ImGui::TableSetupColumn("ready");
        ImGui::TableSetupColumn("force");
        ImGui::TableHeadersRow();
        for (const PublisherSdk::PlacementConfig& p : sdk.config().placements) {
            // The radio buttons have the same labels in each row; the placement's name keeps their
            // ImGui IDs apart.
            ImGui::PushID(p.name.c_str());
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::Text("%s (%s)", p.name.c_str(), engine::EnumText(p.kind).c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(sdk.IsReady(p.name) ? "ready" : "not ready");
            ImGui::TableNextColumn();
            // Three states: empty leaves readiness to the SDK, true and false override it.
            // Comparing the optional with a bool keeps empty distinct from false, so exactly one
            // button is lit.
            const std::optional<bool> forced = sdk.forcedReady(p.name);
            if (ImGui::RadioButton("as set", !forced)) {
                sdk.ForceReady(p.name, std::nullopt);
            }
            ImGui::SameLine();
            if (ImGui::RadioButton("ready", forced == true)) {
                sdk.ForceReady(p.name, true);
            }
            ImGui::SameLine();
            if (ImGui::RadioButton("not", forced == false)) {
                sdk.ForceReady(p.name, false);
            }
            ImGui::PopID();
        }
        ImGui::EndTable();
    }

    // Which placement each ad on screen belongs to: the player sees only its creative.
    static void OnScreen(const SdkBackend& sdk) {
        std::string shown;
        const auto add = [&shown](const std::string& what) {
            shown += shown.empty() ? what : ", " + what;
        };
        if (const auto ad = sdk.fullscreen()) {
            add(ad->placement + " (" + engine::EnumText(ad->kind) + ")");
        }
        for (const PublisherSdk::BannerView& banner : sdk.banners()) {
            add(banner.placement + " (banner)");
        }
        for (const PublisherSdk::NativeAdView& native : sdk.nativeAds()) {
            add(native.placement + " (native)");
        }
        ImGui::TextWrapped("on screen: %s", shown.empty() ? "no ad" : shown.c_str());
    }

    static void PrefsTab() {
        if (!engine::PlayerPrefs::CanSave()) {
            ImGui::TextUnformatted("progress cannot be saved this run (in-memory store)");
        }
        if (!ImGui::BeginTable("prefs", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders)) {
            return;
        }
        ImGui::TableSetupColumn("key");
        ImGui::TableSetupColumn("kind");
        ImGui::TableSetupColumn("value");
        ImGui::TableHeadersRow();
        // Indexed by the entry's kind, so the order must match that enum, and a new kind needs a
        // name here.
        static constexpr const char* kKinds[] = {"int", "float", "text"};
        for (const engine::PrefEntry& e : engine::PlayerPrefs::Entries()) {
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(e.key.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(kKinds[static_cast<int>(e.kind)]);
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(e.value.c_str());
        }
        ImGui::EndTable();
    }

    static void GameTab() {
        const engine::World* world = engine::World::CurrentOrNull();
        if (world) {
            const engine::SceneInfo& scene = world->activeScene();
            ImGui::Text("scene: %s (build index %d)", scene.name.c_str(), scene.buildIndex);
        }
        ImGui::Text("remembered level: %s",
                    engine::PlayerPrefs::GetString("last", "lv1 (none yet)").c_str());
        ImGui::Text("level state: %s%s", DataMRPL::gameSate == GameState::Play ? "play" : "stop",
                    DataMRPL::isFail ? ", failed" : "");
        // Null in a scene without a level manager; the lines above do not depend on it.
        const GameManager* manager = GameManager::instance.get();
        if (!manager) {
            ImGui::TextUnformatted("no level manager in this scene");
            return;
        }
        // Points at the manager's references instead of copying them; the list lives for this call
        // only.
        const std::pair<const char*, const engine::Ref<engine::GameObject>*> panels[] = {
            {"main menu", &manager->MainMenu}, {"play", &manager->GamePlayPanel},
            {"pause", &manager->PausePanel},   {"win", &manager->WinPanel},
            {"lose", &manager->LosePanel},     {"settings", &manager->SettingsPanel}};
        std::string open;
        for (const auto& [name, panel] : panels) {
            // A panel that is not set is skipped, as is an inactive one.
            if (const engine::GameObject* o = panel->get(); o && o->activeInHierarchy()) {
                open += open.empty() ? name : std::string(", ") + name;
            }
        }
        ImGui::Text("panels shown: %s", open.empty() ? "none" : open.c_str());
    }

    engine::RenderSystem& render_;
    bool shown_ = false;
    std::array<float, kFrameHistory> frames_{};
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    long long seenJournal_ = 0;
    long long seenAnalytics_ = 0;
};

}  // namespace

void InstallDevOverlay(engine::RenderSystem& render) {
    // Shared ownership lets the callback be copied while all copies use one overlay and its state.
    auto overlay = std::make_shared<DevOverlay>(render);
    render.AddOverlay([overlay](const engine::UiSpace&) { overlay->Draw(); });
}
