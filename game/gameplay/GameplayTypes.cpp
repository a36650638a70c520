/*
 * Pairs name strings with member pointers in the type registry, so that scene data can fill the
 * fields and buttons or animation events can call the methods. The strings do not follow the C++
 * identifiers: renaming a member leaves its string as it was, and changing a string breaks
 * whatever refers to it by name.
 */
#include "game/gameplay/GameplayTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/gameplay/AtractEnemy.h"
#include "game/gameplay/DefencePlayer.h"
#include "game/gameplay/EnemyDown.h"
#include "game/gameplay/EnemyMovement.h"
#include "game/gameplay/HitFlash.h"
#include "game/gameplay/PlayerMovment.h"
#include "game/gameplay/PowerHole.h"

void RegisterGameplayTypes(engine::TypeRegistry& registry) {
    // waitTime has no entry: Awake sets it from startWaitTime, so a stored value would be
    // overwritten.
    registry.Register<PowerHole>("PowerHole")
        .Field("ListOfEnemies", &PowerHole::ListOfEnemies)
        .Field("ProwerBar", &PowerHole::ProwerBar)
        .Field("startWaitTime", &PowerHole::startWaitTime)
        .Field("Player", &PowerHole::Player)
        .Field("changeBar", &PowerHole::changeBar)
        .Method("AddValuePawerBar", &PowerHole::AddValuePawerBar)
        .Method("PowerHoleAnimation", &PowerHole::PowerHoleAnimation)
        .Method("OffPowerHoleAnimation", &PowerHole::OffPowerHoleAnimation);
    // rendererHole has no entry, as Awake looks it up on Hole. Powerbar here refers to a PowerHole
    // while ProwerBar above refers to a Stat, so the similar strings are not interchangeable.
    registry.Register<PlayerMovment>("PlayerMovment")
        .Field("speed", &PlayerMovment::speed)
        .Field("Hole", &PlayerMovment::Hole)
        .Field("allowControl", &PlayerMovment::allowControl)
        .Field("mainCamera", &PlayerMovment::mainCamera)
        .Field("groundLayer", &PlayerMovment::groundLayer)
        .Field("Powerbar", &PlayerMovment::Powerbar)
        .Field("sensitivity", &PlayerMovment::sensitivity)
        .Field("maxBehindBall", &PlayerMovment::maxBehindBall)
        .Field("maxAheadOfBall", &PlayerMovment::maxAheadOfBall)
        .Method("AllowControlPlayer", &PlayerMovment::AllowControlPlayer)
        .Method("TestAni", &PlayerMovment::TestAni)
        .Method("EndOfAnimation", &PlayerMovment::EndOfAnimation);
    // Flash cannot be called by name from here; it needs a list of objects from its C++ caller.
    registry.Register<HitFlash>("HitFlash")
        .Field("seconds", &HitFlash::seconds)
        .Field("flashes", &HitFlash::flashes);
    // The control method is AllowControl here but AllowControlPlayer on PlayerMovment, so a caller
    // by name must use the right string for each type.
    registry.Register<DefencePlayer>("DefencePlayer")
        .Field("allowControl", &DefencePlayer::allowControl)
        .Field("Sounds", &DefencePlayer::Sounds)
        .Field("Shield", &DefencePlayer::Shield)
        .Field("Body", &DefencePlayer::Body)
        .Field("hitFlash", &DefencePlayer::hitFlash)
        .Field("shieldSeconds", &DefencePlayer::shieldSeconds)
        .Method("AllowControl", &DefencePlayer::AllowControl);
    registry.Register<EnemyMovement>("EnemyMovement")
        .Field("loop", &EnemyMovement::loop)
        .Field("startWaitTime", &EnemyMovement::startWaitTime)
        .Field("speed", &EnemyMovement::speed)
        .Field("moveSpots", &EnemyMovement::moveSpots);
    registry.Register<AtractEnemy>("AtractEnemy").Field("speed", &AtractEnemy::speed);
    registry.Register<EnemyDown>("EnemyDown").Field("PowerBar", &EnemyDown::PowerBar);
}
