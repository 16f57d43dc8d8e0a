/*
 * Holds three separate weapons: a burst gun that aims in its pauses, a launcher of drones, and a
 * flame that hurts on contact. The first two run as routines from their start. The flame acts on
 * collisions alone, hiding itself after damage and booking its return 0.2 seconds later.
 */
#include "world/guns/special_guns.h"

#include "core/game_mnger.h"
#include "player/player.h"
#include "world/heading.h"
#include "world/layers.h"
#include "world/plane_target.h"

Routine EnemyFire_Cross::SemiAutoFire() {
    startTracking();
    co_await seconds(NUM_beginningTime);
    stopTracking();
    for (;;) {
        shoot(GetPooledObject(), POS_firePosition->rotation());
        if (burstEnded()) {
            co_await seconds(SemiAutoShotTime);
            co_await nextFrame();
        }
        stopTracking();
        co_await seconds(NUM_fireTime);
        // This tracking lasts only if the next shot ends its burst; otherwise the stop after that
        // shot cuts it short.
        startTracking();
    }
}

Routine EnemyFire_Dron::launchDrones() {
    co_await seconds(StartTime);
    for (int i = 0; i < NUM_bullet; ++i) {
        instantiate(OBJ_Dron, *GM->OBJ_tempCurrentLevel, POS_firePosition->position(),
                    screenTurn(POS_firePosition->rotation()));
        co_await seconds(Activetime);
        co_await nextFrame();
    }
}

void EnemyFire_FireShot::onCollisionEnter(const Contact& contact) {
    Player& plane = flownPlane();
    if (!planeInPlay() || plane.OK_shield) return;
    if (plane.OK_ItemShield) {
        plane.ShieldItemOff();
    } else if (contact.other.tag() == tags::Player) {
        plane.DamageCheck(2);
        object().hide();
        callAfter<&EnemyFire_FireShot::Collider_On>(0.2F);
    }
}
