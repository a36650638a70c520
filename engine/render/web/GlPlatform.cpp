// WebGL 2 in the browser: OpenGL ES 3.0 and GLSL ES 3.00, on the page's canvas.
#include "engine/render/GlPlatform.h"

#include <SDL.h>
#include <emscripten.h>

#include <string_view>
#include <vector>

#include "GlApi.h"
#include "engine/render/GameWindow.h"

namespace engine {

// The page always has its canvas.
std::string GameWindow::MissingDisplayReason() {
    return {};
}

namespace gl_platform {

void RequestContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
}

// A page's context keeps the attributes it was made with, so the browser's renderer is asked
// of a context of a scratch canvas first (its name, where the browser tells it).
bool SoftwareAhead() {
    return EM_ASM_INT({
               const gl = document.createElement("canvas").getContext("webgl2");
               const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
               const name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
               return name.indexOf("SwiftShader") >= 0 || name.indexOf("llvmpipe") >= 0 ? 1 : 0;
           }) != 0;
}

const char* ContextName() {
    return "a WebGL 2 context";
}

// GLSL 3.30 core and GLSL ES 3.00 differ, for the renderer's shaders, only in the version line
// and in ES's required default precisions.
std::string Shader(const char* source) {
    constexpr std::string_view kDesktop = "#version 330 core";
    const std::string_view text = source;
    if (text.substr(0, kDesktop.size()) != kDesktop) {
        return std::string(text);
    }
    return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;" +
           std::string(text.substr(kDesktop.size()));
}

const char* ImGuiGlslVersion() {
    return "#version 300 es";
}

// WebGL has no texture swizzle: the coverage goes up as luminance (white) and alpha.
void UploadCoverage(int width, int height, const unsigned char* coverage) {
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<unsigned char> pairs(count * 2, 255);
    for (std::size_t i = 0; i < count; ++i) {
        pairs[i * 2 + 1] = coverage[i];
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA,
                 GL_UNSIGNED_BYTE, pairs.data());
}

// WebGL has no border colour: the edge texels are used, which hold the cleared far depth
// wherever the map's box reaches past what casts shadows.
void ClampToFarthest() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace gl_platform
}  // namespace engine
