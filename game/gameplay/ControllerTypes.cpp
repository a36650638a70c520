/*
 * Gathers the registration functions of seven controller types behind one call, so start-up code
 * needs a single entry point; a new controller needs its include and its call here.
 */
#include "game/gameplay/ControllerTypes.h"

#include "game/gameplay/FingerMove.h"
#include "game/gameplay/Rotating.h"
#include "game/gameplay/Swipe.h"
#include "game/gameplay/SwipeTest.h"
#include "game/gameplay/SwipeVersiontwo.h"
#include "game/gameplay/rotation.h"
#include "game/gameplay/urmareste.h"

void RegisterControllerTypes(engine::TypeRegistry& registry) {
    RegisterSwipeVersiontwo(registry);
    RegisterSwipe(registry);
    RegisterSwipeTest(registry);
    RegisterFingerMove(registry);
    Registerurmareste(registry);
    RegisterRotating(registry);
    Registerrotation(registry);
}
