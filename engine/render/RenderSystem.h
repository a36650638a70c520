#pragma once
// RenderSystem: draws every frame into the game window, in the world's render phase: the 3D
// scene (SceneRenderer), then the UI canvases and OnGUI labels (UiRenderer), then the
// overlays added by the layers above the engine (the SDK's ads and dialogs), which draw with
// ImGui windows and so catch the pointer over themselves.
//
//     GameWindow window({});                      // outlives the world
//     auto& render = InstallRender(world, window);
//     render.AddOverlay([](const UiSpace& space) { /* ImGui windows */ });
//
// Text uses a Chinese font found through fontconfig (see CjkFont.h); without one, a warning
// says so and texts fall back to ImGui's own Latin font. The font holds Latin characters and
// those the texts need: the UI's texts are read before each frame is drawn, so a new one shows
// whole on its first frame; overlays ask for theirs with RequireGlyphs (drawn from the next
// frame on) or, showing texts they cannot know ahead, for the common simplified Chinese set
// with RequireCommonGlyphs. Rasterising that set (some 3000 characters) was a third of the
// start-up's work, for characters the game mostly never shows.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/UiSpace.h"

union SDL_Event;
struct ImGuiContext;
struct ImFont;

namespace engine {

class DrawListMerge;
class GameWindow;
class TextureCache;
class SceneRenderer;
class UiRenderer;

class RenderSystem : public WorldSystem {
  public:
    using Overlay = std::function<void(const UiSpace& space)>;

    explicit RenderSystem(GameWindow& window);
    ~RenderSystem() override;

    void OnRender(World& world) override;
    // Draws the world as it stands without a frame (a paused game still shows its picture).
    void Draw(World& world);

    void AddOverlay(Overlay overlay);
    // Lets ImGui see an event; call for every event before the game does.
    void ProcessEvent(const SDL_Event& event);
    // True while the pointer is over an overlay: its presses are not the game's.
    bool pointerCaptured() const;
    // Whether function key F`number` (1 to 12) went down since the last frame was drawn; for
    // overlays, which see every key before the game.
    bool FunctionKeyPressed(int number) const;
    SceneRenderer& scene() { return *scene_; }
    // Makes sure the font has every character of `utf8` (UTF-8), from the next frame on. The UI
    // calls it for its texts; overlays call it for theirs.
    void RequireGlyphs(std::string_view utf8);
    // Makes sure the font has the common simplified Chinese characters, from the next frame on.
    void RequireCommonGlyphs();

  private:
    void BuildFont();
    void UploadFontAtlas();

    GameWindow& window_;
    std::string fontPath_;
    int fontIndex_ = 0;
    std::set<unsigned> extraGlyphs_;           // beyond the common set
    std::vector<unsigned short> glyphRanges_;  // the atlas reads them while it builds
    bool rebuildFont_ = false;
    bool commonGlyphs_ = false;
    ImGuiContext* imgui_ = nullptr;
    ImFont* font_ = nullptr;
    bool cjk_ = false;
    unsigned fontTexture_ = 0;
    std::unique_ptr<DrawListMerge> merge_;  // the frame's draw lists, joined
    unsigned functionKeys_ = 0;             // bit n: Fn went down since the last frame was drawn
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::vector<Overlay> overlays_;
};

// Adds the render system to a world (once; later calls return the one there).
RenderSystem& InstallRender(World& world, GameWindow& window);

}  // namespace engine
