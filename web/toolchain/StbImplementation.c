/* The stb image reader and writer, compiled once for the browser build (the desktop links
   Debian's libstb, which carries the same implementation). */
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
