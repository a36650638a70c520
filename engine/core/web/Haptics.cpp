// The phone's vibration, through the page (browsers without one have no navigator.vibrate).
#include "engine/core/Haptics.h"

#include <emscripten.h>

namespace engine {

void Haptics::Buzz(int milliseconds) {
    EM_ASM(
        {
            if (navigator.vibrate) {
                navigator.vibrate($0);
            }
        },
        milliseconds);
}

}  // namespace engine
