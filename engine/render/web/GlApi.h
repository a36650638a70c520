#pragma once
// The OpenGL functions in the browser: WebGL 2, which is OpenGL ES 3.0, plus the three calls the
// renderer makes by their desktop names.
#include <GLES3/gl3.h>

inline void glClearDepth(double depth) {
    glClearDepthf(static_cast<GLfloat>(depth));
}
inline void glDepthRange(double nearest, double farthest) {
    glDepthRangef(static_cast<GLfloat>(nearest), static_cast<GLfloat>(farthest));
}
inline void glDrawBuffer(GLenum buffer) {
    glDrawBuffers(1, &buffer);
}
