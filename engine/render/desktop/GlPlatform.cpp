// OpenGL 3.3 core on the desktop, and the check for a display to open the window on.
#include "engine/render/GlPlatform.h"

#include <SDL.h>

#include <cstdlib>

#include "GlApi.h"
#include "engine/render/GameWindow.h"

namespace engine {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset, so `DISPLAY=` on its own still leads to the missing-display
    // message.
    return value && *value;
}

}  // namespace

std::string GameWindow::MissingDisplayReason() {
    // A named SDL driver is accepted with no display set, since some, such as SDL's dummy driver,
    // need none.
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("SDL_VIDEODRIVER")) {
        return {};
    }
    return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); run with --headless, or "
           "under xvfb-run for a virtual display";
}

namespace gl_platform {

void RequestContext() {
    // SDL reads these attributes when it creates the window and its context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
}

// The desktop knows its renderer once the context is made (GameWindow asks it then).
bool SoftwareAhead() {
    return false;
}

const char* ContextName() {
    return "an OpenGL 3.3 core context";
}

std::string Shader(const char* source) {
    return source;
}

const char* ImGuiGlslVersion() {
    return "#version 330 core";
}

void UploadCoverage(int width, int height, const unsigned char* coverage) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    // The texture stores one channel. This swizzle makes samples read red, green and blue as 1 and
    // alpha from the stored byte, so 128 comes out as white at about half opacity.
    const GLint whiteWithCoverage[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, whiteWithCoverage);
}

void ClampToFarthest() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Samples outside the texture read 1.0, the far end of the default depth range, instead of
    // repeating the edge texels.
    const float farAway[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, farAway);
}

}  // namespace gl_platform
}  // namespace engine
