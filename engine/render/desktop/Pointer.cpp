// The desktop's pointer: SDL moves the system's mouse, and SDL's idea of it follows.
#include <SDL.h>

#include <cmath>

#include "engine/render/GameWindow.h"

namespace engine {

void GameWindow::MovePointer(glm::vec2 point) const {
    SDL_WarpMouseInWindow(window_, static_cast<int>(std::lround(point.x)),
                          static_cast<int>(std::lround(point.y)));
}

}  // namespace engine
