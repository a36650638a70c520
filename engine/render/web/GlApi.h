#pragma once
// The OpenGL functions in the browser: WebGL 2, which is OpenGL ES 3.0, plus the two calls the
// renderer makes by their desktop names.
#include <GLES3/gl3.h>

inline void glClearDepth(double depth) {
    glClearDepthf(static_cast<GLfloat>(depth));
}
inline void glDrawBuffer(GLenum buffer) {
    glDrawBuffers(1, &buffer);
}
