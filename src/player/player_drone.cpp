/*
 * Hands the plane this drone's missiles, launch positions and base attack when shown, puts its hit
 * effects into GM, and then follows GM->Target. It has to happen before the plane works out its
 * run, because NUM_atkMissile enters those numbers.
 */
#include "player/player_drone.h"

#include "core/game_mnger.h"
#include "player/hit_effects.h"
#include "player/player.h"

void PlayerDrone::DroneSetting() {
    Player& plane = GM->OBJ_Player->get<Player>();
    plane.pooledMissile = &GM->pooledDroneMissile.at(GM->NUM_currentDrone);
    plane.POS_missilePosition = POS_missilePosition;
    plane.NUM_atkMissile = NUM_atkDrone;
    plane.OBJ_pooledBullet[Player::DroneMissile] = OBJ_bullet;
    start<&PlayerDrone::StartPlayerDron>();
    EnamyHitEffect();
    DroneHitEffectSetting();
}

void PlayerDrone::EnamyHitEffect() {
    // Built once and kept, so showing the drone again reuses the ring.
    if (pooled_DroneHitEff.empty()) pooled_DroneHitEff = makeHitEffectRing(OBJ_DroneHitEffect);
}

void PlayerDrone::DroneHitEffectSetting() { GM->pooled_missileHitEff = pooled_DroneHitEff; }

Routine PlayerDrone::StartPlayerDron() {
    const Ref<Object> leader = GM->Target;
    while (leader) {
        // Closes a share of the gap each frame, a fifth at 0.02 seconds, so the drone slows as it
        // gets near.
        object().setPosition(mix(object().position(), leader->position(), 10 * deltaTime()));
        co_await nextFrame();
    }
}
