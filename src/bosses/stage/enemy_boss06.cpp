/*
 * Fires fans through the whole fight and keeps a sub-boss shielded for as long as the boss itself
 * is. The first fan's two routines start each other from arrival until the threshold, when the
 * second fan's cycle of three takes over. The step from armour to opening is its own: onArmourGone
 * starts BossPhase2, which opens a second later.
 */
#include "bosses/stage/enemy_boss06.h"

#include "bosses/fan_sweep.h"
#include "services/game_service_ids.h"
#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"

EnemyBoss06::EnemyBoss06() : SlottedBoss({.achievement = GameServiceIds::achievement_stage_60_clear, .sway = -2}) {}

void EnemyBoss06::onArrival() {
    // This override replaces the inherited arrival, so the sway must be started here.
    BossMoving1();
    start<&EnemyBoss06::BossFire1_1>();
}

void EnemyBoss06::onArmourGone() {
    // The pass that finds the armour gone ends before onArmourPass, so the sub-boss's shield is
    // renewed here for the second until the opening.
    shieldSubBoss(true);
    shakeCamera(0.3F);
    start<&EnemyBoss06::BossPhase2>();
}

Routine EnemyBoss06::BossPhase2() {
    co_await seconds(1);
    open();
    // Awaited directly, since BossPage1 would add another second before the threshold counts.
    co_await watchThreshold();
}

void EnemyBoss06::onOpening() {
    shieldSubBoss(false);
    start<&EnemyBoss06::BossFire3>();
}

void EnemyBoss06::onThreshold() {
    // Either of the two may be running, and each would start the other again.
    stop<&EnemyBoss06::BossFire1_1>();
    stop<&EnemyBoss06::BossFire1_2>();
    start<&EnemyBoss06::BossFire2_1>();
    bob(4, 3);
}

void EnemyBoss06::disarm() {
    stop<&EnemyBoss06::BossFire2_1>();
    stop<&EnemyBoss06::BossFire2_2>();
    stop<&EnemyBoss06::BossFire2_3>();
}

void EnemyBoss06::shieldSubBoss(bool shielded) {
    // The sub-boss can be gone before the boss opens.
    if (OBJ_weapon[SubBoss]) setShielded(*OBJ_weapon[SubBoss]->findBelow<Enemy>(), shielded);
}

Routine EnemyBoss06::BossFire3() {
    co_await seconds(3);
    // Rises 5 in 5 seconds, then sinks 5 in 5 seconds and rests for one more, so it ends each
    // cycle of about 11 seconds at its old height. The reference is tested before each move, which
    // ends the loop once the sub-boss is gone.
    for (bool rising = true; OBJ_weapon[SubBoss]; rising = !rising) {
        tween::localMoveY(*OBJ_weapon[SubBoss], rising ? 5 : -5, 5).relative().ease(Ease::InOutBack);
        co_await seconds(rising ? 5 : 6);
        if (!rising) co_await nextFrame();
    }
}

Routine EnemyBoss06::BossFire1_1() {
    auto& gun = OBJ_weapon[FirstFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = gun.SemiAutoShotTime});
    start<&EnemyBoss06::BossFire1_2>();
}

Routine EnemyBoss06::BossFire1_2() {
    auto& gun = OBJ_weapon[FirstFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromRight, .firstWait = 4 * gun.NUM_fireTime, .oneShort = true});
    start<&EnemyBoss06::BossFire1_1>();
}

Routine EnemyBoss06::BossFire2_1() {
    auto& gun = OBJ_weapon[SecondFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = 0.5F * gun.SemiAutoShotTime});
    start<&EnemyBoss06::BossFire2_2>();
}

Routine EnemyBoss06::BossFire2_2() {
    auto& gun = OBJ_weapon[SecondFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromRight, .firstWait = 2 * gun.NUM_fireTime, .oneShort = true});
    start<&EnemyBoss06::BossFire2_3>();
}

Routine EnemyBoss06::BossFire2_3() {
    auto& gun = OBJ_weapon[SecondFan]->get<EnemyFire>();
    co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = 2 * gun.NUM_fireTime});
    // The next round begins from the left as well, so two sweeps in a row start on that side.
    start<&EnemyBoss06::BossFire2_1>();
}
