// The browser's pointer: a page cannot move it, and SDL's warp does nothing there. So the move
// goes in as the browser would send it, a mouse move over the canvas, through SDL's own handler,
// which then knows the mouse is there, as on the desktop.
#include <SDL.h>
#include <emscripten.h>

#include "engine/render/GameWindow.h"

namespace engine {

void GameWindow::MovePointer(glm::vec2 point) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0) {
        return;
    }
    EM_ASM(
        {
            const canvas = Module.canvas;
            const box = canvas.getBoundingClientRect();
            canvas.dispatchEvent(new MouseEvent("mousemove", {
                clientX : box.left + $0 * box.width,
                clientY : box.top + $1 * box.height,
                bubbles : true,
                view : window
            }));
        },
        point.x / static_cast<float>(width), point.y / static_cast<float>(height));
}

}  // namespace engine
