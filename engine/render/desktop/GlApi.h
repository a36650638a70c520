#pragma once
// The OpenGL functions on the desktop: OpenGL 3.3 core, loaded by libepoxy.
#include <epoxy/gl.h>
