#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8
#include "GlApi.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/render/CjkFont.h"
#include "engine/render/DrawListMerge.h"
#include "engine/render/GameWindow.h"
#include "engine/render/GlPlatform.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"

namespace engine {
namespace {

// Rasterised once at this size and scaled for every text size: large enough that headings
// stay crisp, small enough that the atlas of common Chinese characters builds quickly.
constexpr float kFontPixels = 30.0f;
// Characters the game cannot do without; the font must have every one.
constexpr const char* kMustCover = "关卡顺利通过";

}  // namespace

RenderSystem::RenderSystem(GameWindow& window)
    : window_(window),
      merge_(std::make_unique<DrawListMerge>()),
      textures_(std::make_unique<TextureCache>()) {
    IMGUI_CHECKVERSION();
    imgui_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the overlays' layout is remembered between runs
    io.LogFilename = nullptr;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 16.0f;
    style.FrameRounding = 12.0f;
    style.WindowBorderSize = 0.0f;
    style.WindowPadding = ImVec2(0, 0);
    ImGui_ImplSDL2_InitForOpenGL(window.native(), window.glContext());
    ImGui_ImplOpenGL3_Init(gl_platform::ImGuiGlslVersion());
    // The backend uploads its atlas as four channels; ours goes up as one (UploadFontAtlas), a
    // quarter of the memory. Its own texture, made here from ImGui's tiny built-in font so
    // that it never converts ours, is dropped at once.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    if (const auto file = FindCjkFont(kMustCover)) {
        fontPath_ = file->path;
        fontIndex_ = file->index;
    }
    cjk_ = !fontPath_.empty();
    // Built before the first frame, once the overlays have asked for their characters: one
    // atlas at start-up rather than two.
    rebuildFont_ = true;
    if (!cjk_) {
        Log::Notice(LogLevel::Warning,
                    "No font with Chinese characters found through fontconfig (install "
                    "fonts-wqy-microhei); Chinese texts will not read");
    }
    scene_ = std::make_unique<SceneRenderer>(*textures_);
    ui_ = std::make_unique<UiRenderer>(*textures_,
                                       [this](std::string_view text) { RequireGlyphs(text); });
}

void RenderSystem::BuildFont() {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    ImFontConfig config;
    config.SizePixels = kFontPixels;
    font_ = nullptr;
    if (!fontPath_.empty()) {
        ImFontGlyphRangesBuilder builder;
        builder.AddRanges(commonGlyphs_ ? io.Fonts->GetGlyphRangesChineseSimplifiedCommon()
                                        : io.Fonts->GetGlyphRangesDefault());
        for (unsigned c : extraGlyphs_) {
            builder.AddChar(static_cast<ImWchar>(c));
        }
        ImVector<ImWchar> ranges;
        builder.BuildRanges(&ranges);
        glyphRanges_.assign(ranges.begin(), ranges.end());
        config.FontNo = fontIndex_;
        // One sample across: a third of the atlas of the default, and text looks the same at
        // the sizes the game uses.
        config.OversampleH = 1;
        config.OversampleV = 1;
        font_ = io.Fonts->AddFontFromFileTTF(fontPath_.c_str(), kFontPixels, &config,
                                             glyphRanges_.data());
        if (!font_) {
            Log::Notice(LogLevel::Warning, "Cannot read the font file '" + fontPath_ +
                                               "'; Chinese texts will not read");
            fontPath_.clear();
        }
    }
    cjk_ = font_ != nullptr;
    if (!font_) {
        font_ = io.Fonts->AddFontDefault(&config);
    }
    io.Fonts->Build();
    UploadFontAtlas();
}

void RenderSystem::UploadFontAtlas() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsAlpha8(&pixels, &width, &height);
    if (!fontTexture_) {
        glGenTextures(1, &fontTexture_);
    }
    glBindTexture(GL_TEXTURE_2D, fontTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // ImGui draws the atlas as white with its coverage as alpha.
    gl_platform::UploadCoverage(width, height, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(fontTexture_)));
    atlas.ClearTexData();  // the texture keeps the pixels
}

void RenderSystem::RequireGlyphs(std::string_view utf8) {
    if (!cjk_) {
        return;
    }
    const char* at = utf8.data();
    const char* end = at + utf8.size();
    while (at < end) {
        unsigned c = 0;
        const int length = ImTextCharFromUtf8(&c, at, end);
        at += length > 0 ? length : 1;
        if (c < 0x80 || c > 0xFFFF) {
            continue;  // ASCII is always there; beyond 16 bits ImGui draws nothing
        }
        const bool drawable = font_ && font_->FindGlyphNoFallback(static_cast<ImWchar>(c));
        if (!drawable && extraGlyphs_.insert(c).second) {
            rebuildFont_ = true;
        }
    }
}

void RenderSystem::RequireCommonGlyphs() {
    if (cjk_ && !commonGlyphs_) {
        commonGlyphs_ = true;
        rebuildFont_ = true;
    }
}

RenderSystem::~RenderSystem() {
    ImGui::SetCurrentContext(imgui_);
    merge_.reset();
    glDeleteTextures(1, &fontTexture_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(imgui_);
}

void RenderSystem::OnRender(World& world) {
    Draw(world);
}

void RenderSystem::Draw(World& world) {
    scene_->DrawShadows(world);
    window_.BeginFrame(scene_->background());
    const PictureRect picture = window_.picture();
    int drawableHeight = 0;
    int drawableWidth = 0;
    SDL_GL_GetDrawableSize(window_.native(), &drawableWidth, &drawableHeight);
    scene_->Draw(world, picture.x, drawableHeight - picture.y - picture.height, picture.width,
                 picture.height);

    ImGui::SetCurrentContext(imgui_);
    ui_->Prepare(world);  // asks for the characters of its texts
    if (rebuildFont_) {
        // New characters: a new atlas (a few milliseconds, once per new text).
        rebuildFont_ = false;
        BuildFont();
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const UiSpace space{picture, window_.pixelsPerPoint()};
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list.PushClipRect(ImVec2(space.origin().x, space.origin().y),
                      ImVec2(space.origin().x + space.size().x, space.origin().y + space.size().y));
    ui_->Draw(space, list, *font_);
    list.PopClipRect();
    for (const Overlay& overlay : overlays_) {
        World::Guard("render overlay", [&] { overlay(space); });
    }
    ImGui::Render();
    glViewport(0, 0, drawableWidth, drawableHeight);
    ImDrawData& frame = *ImGui::GetDrawData();
    merge_->Apply(frame);
    ImGui_ImplOpenGL3_RenderDrawData(&frame);
    textures_->Collect();
    functionKeys_ = 0;
}

void RenderSystem::AddOverlay(Overlay overlay) {
    overlays_.push_back(std::move(overlay));
}

void RenderSystem::ProcessEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(imgui_);
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Noted here rather than asked of ImGui, which misses a key pressed and released between
    // two frames (as a quick tap, or a key sent by a tool, is).
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const int number = event.key.keysym.scancode - SDL_SCANCODE_F1 + 1;
        if (number >= 1 && number <= 12) {
            functionKeys_ |= 1u << number;
        }
    }
}

bool RenderSystem::pointerCaptured() const {
    ImGui::SetCurrentContext(imgui_);
    return ImGui::GetIO().WantCaptureMouse;
}

bool RenderSystem::FunctionKeyPressed(int number) const {
    return number >= 1 && number <= 12 && (functionKeys_ & (1u << number)) != 0;
}

RenderSystem& InstallRender(World& world, GameWindow& window) {
    if (RenderSystem* existing = world.GetSystem<RenderSystem>()) {
        return *existing;
    }
    return world.AddSystem(std::make_unique<RenderSystem>(window));
}

}  // namespace engine
