/*
 * Alternates a plane between a sunken state and an exposed one. After its entry slide it is pushed
 * to depth 7 with its guns stopped, and from the sixth second a routine repeats a 13-second cycle
 * of rising, firing and sinking. Shield, layer and tag change together through one method.
 */
#include "world/enemies/diving_plane.h"

#include "world/enemies/enemy.h"
#include "world/guns/enemy_fire.h"
#include "world/layers.h"

namespace {
constexpr Color submergedTint = Color::bytes(160, 170, 180);
}  // namespace

void EnemyBig14::onStart() {
    tween::localMoveY(object(), -12, 20).relative().ease(Ease::OutQuart);
    callAfter<&EnemyBig14::Moving_2>(0.1F);
    callAfter<&EnemyBig14::Moving_1>(6);
}

void EnemyBig14::Moving_2() {
    setSubmerged(true);
    stopGuns();
    object().setPosition({Vec2{object().position()}, 7});
    Ren_boss->color = submergedTint;
}

// The waits outlast the five-second tweens: 7 seconds follow the rise and 6 the dive. Both moves
// are relative, so overlapping them would upset the depth, which goes from 7 to 1 and back.
Routine EnemyBig14::BossMoving() {
    for (;;) {
        Plane_Up();
        co_await seconds(2);
        setSubmerged(false);
        for (const Ref<Object>& gun : OBJ_weapone) gun->get<EnemyFire>().start<&EnemyFire::SemiAutoFire>();
        co_await seconds(5);
        Plane_Down();
        co_await seconds(6);
    }
}

void EnemyBig14::Plane_Up() {
    tween::moveZ(object(), -6, 5).relative().ease(Ease::InOutQuad);
    tween::tint(*Ren_boss, Color::white, 5);
}

void EnemyBig14::Plane_Down() {
    setSubmerged(true);
    stopGuns();
    tween::moveZ(object(), 6, 5).relative().ease(Ease::InOutQuad);
    tween::tint(*Ren_boss, submergedTint, 5);
}

void EnemyBig14::setSubmerged(bool submerged) {
    get<Enemy>().OK_shield = submerged;
    object().setLayer(submerged ? layers::Submerged : layers::Enemy);
    object().tag = submerged ? tags::Untagged : tags::Enemy;
}

void EnemyBig14::stopGuns() {
    for (const Ref<Object>& gun : OBJ_weapone) gun->get<EnemyFire>().ShotOff();
}
