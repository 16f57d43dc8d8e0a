/*
 * Gives enemy code access to the plane and passes hits through its shields, asking OK_shield first
 * to spare the item shield.
 */
#include "world/plane_target.h"

#include "core/game_mnger.h"
#include "player/player.h"

Player& flownPlane() { return GM->OBJ_Player->get<Player>(); }

bool planeInPlay() { return GM->playing() && !flownPlane().OK_Pdestroyed; }

void strikePlane(float damage) {
    Player& plane = flownPlane();
    if (plane.OK_shield) return;
    if (plane.OK_ItemShield) {
        plane.ShieldItemOff();
    } else {
        plane.DamageCheck(damage);
    }
}
