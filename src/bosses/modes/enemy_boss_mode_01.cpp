/*
 * Runs a boss that the mission GameMode watches and finally kills. BossEntry hands its bar and
 * object to the mission and sets off the approach. When the first sideways move ends, Moving_1
 * starts the endless cycle of BossMoving, which moves the boss in depth and calls setHittable to
 * change shield, layer, tag and guns together.
 */
#include "bosses/modes/enemy_boss_mode_01.h"

#include "core/game_mnger.h"
#include "core/stage/stage_terms.h"
#include "modes/missions/game_mode.h"
#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"
#include "world/layers.h"

namespace {

constexpr Color divingGrey = Color::bytes(160, 170, 180);
constexpr float divingDepth = 7;
constexpr float divingTime = 5;

}  // namespace

void EnemyBossMode_01::BossEntry() {
    NUM_difficulty = GM->NUM_currentDifficulty;
    takeHitPoints();
    auto& mission = GM->get<GameMode>();
    mission.slider_Mode1BossHp = slider_bossHp;
    mission.OBJ_Mode1Boss = object();
    mission.start<&GameMode::Mode1_BossHpCheck>();

    descend(object(), 12, 20);
    // The first move goes 3 to the left and the sway then 6 to the right, so the boss swings 3 to
    // either side of where it began.
    tween::moveX(object(), -3, 5).relative().ease(Ease::InOutQuad).onComplete([this] { Moving_1(); });
    // The delay of 21 s lets the descent of 20 s finish first, as both move the boss along y.
    tween::moveY(object(), -5, 10).relative().ease(Ease::InOutQuad).loops(Tween::forever, Loop::Yoyo).delay(21);
    // Puts the boss at depth 7 well before the first Plane_Up at 5 s. The later moves in depth are
    // relative, so they count on starting from there.
    callAfter<&EnemyBossMode_01::Moving_2>(0.1F);
}

void EnemyBossMode_01::Moving_1() {
    sway(6, 10);
    start<&EnemyBossMode_01::BossMoving>();
}

void EnemyBossMode_01::Moving_2() {
    setHittable(false);
    object().setPosition({object().position().x, object().position().y, divingDepth});
    Ren_boss->color = divingGrey;
}

// One round is 2 + 13 + 15 = 30 s. The boss can be hit from 2 s into its rise of 5 s until it
// starts to dive, 15 s into the round.
Routine EnemyBossMode_01::BossMoving() {
    while (true) {
        Plane_Up();
        co_await seconds(2);
        setHittable(true);
        co_await seconds(13);
        setHittable(false);
        Plane_Down();
        co_await seconds(15);
    }
}

void EnemyBossMode_01::Plane_Up() {
    tween::moveZ(object(), -divingDepth, divingTime).relative().ease(Ease::InOutQuad);
    tween::tint(*Ren_boss, Color::white, divingTime);
}

void EnemyBossMode_01::Plane_Down() {
    tween::moveZ(object(), divingDepth, divingTime).relative().ease(Ease::InOutQuad);
    tween::tint(*Ren_boss, divingGrey, divingTime);
}

void EnemyBossMode_01::setHittable(bool hittable) {
    enemy().OK_shield = !hittable;
    object().setLayer(hittable ? layers::Enemy : layers::Submerged);
    object().tag = hittable ? tags::Enemy : tags::Untagged;
    if (!hittable) return disarm();
    OBJ_weapone[MainGun]->get<EnemyFire>().start<&EnemyFire::SemiAutoFire>();
    if (NUM_difficulty > Easy) OBJ_weapone[SecondGun]->get<EnemyFire>().start<&EnemyFire::SemiAutoFire>();
}

void EnemyBossMode_01::disarm() {
    for (const auto& gun : OBJ_weapone) gun->get<EnemyFire>().ShotOff();
}

Routine EnemyBossMode_01::BossDestroy() {
    // The cycle would otherwise start the guns again or dive during the death.
    stop<&EnemyBossMode_01::BossMoving>();
    Death death;
    death.firstBlast = death.greatBlast = OBJ_weapone[MainGun];
    death.rattles = false;
    co_await deathSequence(death);
}
