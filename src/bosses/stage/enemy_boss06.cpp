#include "bosses/stage/enemy_boss06.h"

#include "bosses/fan_sweep.h"
#include "services/game_service_ids.h"
#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"

EnemyBoss06::EnemyBoss06() : SlottedBoss({.achievement = GameServiceIds::achievement_stage_60_clear, .sway = -2}) {}

void EnemyBoss06::onArrival() {
    BossMoving1();
    start<&EnemyBoss06::BossFire1>();
}

void EnemyBoss06::onArmourGone() {
    shieldSubBoss(true);
    shakeCamera(0.3F);
    start<&EnemyBoss06::BossPhase2>();
}

Routine EnemyBoss06::BossPhase2() {
    co_await seconds(1);
    open();
    co_await watchThreshold();
}

void EnemyBoss06::onOpening() {
    shieldSubBoss(false);
    start<&EnemyBoss06::BossFire3>();
}

void EnemyBoss06::onThreshold() {
    stop<&EnemyBoss06::BossFire1>();
    start<&EnemyBoss06::BossFire2>();
    bob(4, 3);
}

void EnemyBoss06::disarm() { stop<&EnemyBoss06::BossFire2>(); }

void EnemyBoss06::shieldSubBoss(bool shielded) {
    if (OBJ_weapon[SubBoss]) setShielded(*OBJ_weapon[SubBoss]->findBelow<Enemy>(), shielded);
}

Routine EnemyBoss06::BossFire3() {
    co_await seconds(3);
    for (bool rising = true; OBJ_weapon[SubBoss]; rising = !rising) {
        tween::localMoveY(*OBJ_weapon[SubBoss], rising ? 5 : -5, 5).relative().ease(Ease::InOutBack);
        co_await seconds(rising ? 5 : 6);
        if (!rising) co_await nextFrame();
    }
}

Routine EnemyBoss06::BossFire1() {
    auto& gun = OBJ_weapon[FirstFan]->get<EnemyFire>();
    while (true) {
        co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = gun.SemiAutoShotTime});
        co_await fanSweep(gun, {.from = FanSweep::FromRight, .firstWait = 4 * gun.NUM_fireTime, .oneShort = true});
    }
}

Routine EnemyBoss06::BossFire2() {
    auto& gun = OBJ_weapon[SecondFan]->get<EnemyFire>();
    while (true) {
        co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = 0.5F * gun.SemiAutoShotTime});
        co_await fanSweep(gun, {.from = FanSweep::FromRight, .firstWait = 2 * gun.NUM_fireTime, .oneShort = true});
        co_await fanSweep(gun, {.from = FanSweep::FromLeft, .firstWait = 2 * gun.NUM_fireTime});
    }
}
