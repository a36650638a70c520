#pragma once
// GlPlatform: what differs between the desktop's OpenGL 3.3 core context and the browser's
// WebGL 2 (OpenGL ES 3.0), one implementation per platform (desktop/, web/ beside this file).
// The renderer is written once against the desktop's GLSL 3.30 and asks here for the rest.
#include <string>

namespace engine::gl_platform {

// Sets SDL's context attributes for this platform's context; call before the window opens.
void RequestContext();
// Whether the context about to be made will be drawn by a software rasterizer, where that can
// be known before it is made (in the browser); false when it cannot.
bool SoftwareAhead();
// What the context is called in error messages ("an OpenGL 3.3 core context").
const char* ContextName();
// A shader written for GLSL 3.30 core, as this platform compiles it.
std::string Shader(const char* source);
// The GLSL version line ImGui's backend is started with.
const char* ImGuiGlslVersion();
// Uploads one channel of coverage into the bound 2D texture so that it samples as white with
// that coverage as alpha (the font atlas).
void UploadCoverage(int width, int height, const unsigned char* coverage);
// Makes the bound depth texture read as farthest away outside its edges (the shadow map: what
// lies beyond it is lit).
void ClampToFarthest();

}  // namespace engine::gl_platform
