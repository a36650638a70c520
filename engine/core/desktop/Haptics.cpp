// The desktop has nothing to buzz.
#include "engine/core/Haptics.h"

namespace engine {

void Haptics::Buzz(int) {}

}  // namespace engine
