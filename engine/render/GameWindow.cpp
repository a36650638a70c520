#include "engine/render/GameWindow.h"

#include <SDL.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include "GlApi.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/DisplayInsets.h"
#include "engine/render/GlPlatform.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// The scene's edges are smoothed by multisampling wherever the hardware draws. A software
// renderer pays for every sample on every pixel (more than twice level 60's frame), so it goes
// without, in every run alike: the meshes whose outlines show jaggies smooth them themselves
// (Mesh::edges), which costs every renderer only those few pixels.
constexpr int kSamples = 4;

// Mesa's and Chromium's software rasterizers.
bool InSoftware(const std::string& renderer) {
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "SwiftShader"}) {
        if (renderer.find(name) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Reads SDL's last error at the time of the call, so call it right after the step that failed.
// Being noreturn, it ends the constructor's failure branches without a return.
[[noreturn]] void Fail(const std::string& what) {
    throw WindowError(what + ": " + SDL_GetError());
}

// The icon a window manager shows for the window; a file that cannot be read is a warning and
// the window keeps the system's icon.
void SetIcon(SDL_Window* window, const std::string& file) {
    int w = 0;
    int h = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        Log::Notice(LogLevel::Warning,
                    "Cannot read the window icon '" + file + "': " + stbi_failure_reason());
        return;
    }
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    stbi_image_free(pixels);
}

}  // namespace

GameWindow::GameWindow(const WindowSettings& settings) : requestedInsets_(settings.safeInsets) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("cannot start SDL video");
    }
    gl_platform::RequestContext();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The stencil marks the openings cut through the ground (SceneRenderer).
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    for (const int samples : {kSamples, 0}) {
        if (samples > 0 && gl_platform::SoftwareAhead()) {
            Log::Info("A software renderer: no multisampling");
            continue;
        }
        if (!Open(settings, samples)) {
            continue;
        }
        const std::string renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        if (samples > 0 && InSoftware(renderer)) {
            Log::Info("OpenGL on " + renderer + ", a software renderer: no multisampling");
            Close();
            continue;
        }
        break;
    }
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail(std::string("cannot open the window with ") + gl_platform::ContextName());
    }
    // Frames are paced by the game loop, not the display, so screenshots and benchmarks do not
    // wait for a vertical blank that a virtual display may never send.
    SDL_GL_SetSwapInterval(0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
              std::to_string(samples) + "x multisampling");
    UpdatePicture();
}

bool GameWindow::Open(const WindowSettings& settings, int samples) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (window_) {
        context_ = SDL_GL_CreateContext(window_);
    }
    if (!context_) {
        Log::Warning(std::string("No window with ") + gl_platform::ContextName() + " and " +
                     std::to_string(samples) + "x multisampling: " + SDL_GetError());
        Close();
        return false;
    }
    if (!settings.iconFile.empty()) {
        SetIcon(window_, settings.iconFile);
    }
    SDL_GL_MakeCurrent(window_, context_);
    return true;
}

void GameWindow::Close() {
    if (context_) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    context_ = nullptr;
    window_ = nullptr;
}

GameWindow::~GameWindow() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GameWindow::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:  // in the browser: the tab went to the background
                    Application::SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    Application::SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    closeRequested_ = true;
                    break;
                default:
                    break;
            }
            // Runs for every window event, so a resize needs no case of its own above.
            UpdatePicture();
            return true;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            // Key repeats are left out, or holding F11 would flip the mode back and forth. A
            // repeat, or Return without Alt, gives false and stays available to the caller.
            if (!event.key.repeat &&
                (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER)))) {
                ToggleFullscreen();
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

void GameWindow::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Notice(LogLevel::Warning, std::string("Cannot switch fullscreen: ") + SDL_GetError());
    }
    UpdatePicture();
}

void GameWindow::UpdatePicture() {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    picture_ = FillPicture(w, h);
    Screen::SetSize(picture_.width, picture_.height);
    Screen::SetSafeInsets(
        PictureInsets(picture_, w, h, DisplayInsets(requestedInsets_, pixelsPerPoint())));
}

float GameWindow::pixelsPerPoint() const {
    int points = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &points, &h);
    int pixels = 0;
    SDL_GL_GetDrawableSize(window_, &pixels, &h);
    // A window reported as zero points wide counts as one pixel per point, which avoids dividing
    // by zero.
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1.0f;
}

// Scales points to drawable pixels first, as picture_ is in pixels. At 2 pixels per point and a
// 540 x 960 picture at (330, 0), the point (200, 100) becomes pixel (400, 200) and screen position
// (70, 760).
glm::vec2 GameWindow::PointToScreen(float x, float y) const {
    const float scale = pixelsPerPoint();
    return DrawableToScreen(picture_, {x * scale, y * scale});
}

glm::vec2 GameWindow::ScreenToPoint(glm::vec2 screen) const {
    return ScreenToDrawable(picture_, screen) / pixelsPerPoint();
}

void GameWindow::BeginFrame(const glm::vec3& background) {
    UpdatePicture();
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, w, h);
    glClearDepth(1.0);
    const bool bars = picture_.width < w || picture_.height < h;
    // The bars: a deep blue that frames the bright picture without competing with it.
    const glm::vec3 first = bars ? glm::vec3(0.09f, 0.11f, 0.18f) : background;
    glClearColor(first.r, first.g, first.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const int pictureY = h - picture_.y - picture_.height;
    if (bars) {
        // A clear of part of the picture is drawn as a quad by the software renderer: only
        // paid for when the window's shape differs from the picture's.
        glEnable(GL_SCISSOR_TEST);
        glScissor(picture_.x, pictureY, picture_.width, picture_.height);
        glClearColor(background.r, background.g, background.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    glViewport(picture_.x, pictureY, picture_.width, picture_.height);
}

void GameWindow::SaveScreenshot(const std::string& path) const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(picture_.width) *
                                      static_cast<std::size_t>(picture_.height) * 4);
    glFinish();
    // The back buffer holds the frame just drawn; after a swap its contents are undefined.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(picture_.x, h - picture_.y - picture_.height, picture_.width, picture_.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Every pixel opaque: what the player sees, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        pixels[i] = 255;
    }
    // glReadPixels delivers the bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    std::string png;
    // Captures nothing, so that it converts to the plain function pointer stb expects; the string
    // arrives through `out`. Appending works however many pieces the encoder sends.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &png, picture_.width, picture_.height, 4, pixels.data(),
                                picture_.width * 4)) {
        throw WindowError("cannot encode the screenshot '" + path + "'");
    }
    // Written like every other file of the game: whole, and only over a regular file.
    if (const FileStatus written = AtomicFile::Write(path, png); !written.ok()) {
        throw WindowError("cannot write the screenshot: " + written.error);
    }
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace engine
