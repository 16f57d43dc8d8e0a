/*
 * Plays two strikes as timed sequences, in which the waits keep warning, attack and clean-up in
 * order, and decides what can break a rocket. The rocket's lane brightens while a second routine
 * may slide the whole object after the plane; that routine is stopped before the launch, so the
 * rocket comes down where the lane last stood. The laser takes its place once, at the start, and
 * does not follow after that.
 */
#include "world/projectiles/strikes.h"

#include "core/game_mnger.h"
#include "frontend/vibration.h"
#include "player/player.h"
#include "world/enemies/enemy_saw.h"
#include "world/heading.h"
#include "world/layers.h"
#include "world/plane_target.h"
#include "world/scaling.h"

namespace {

// Takes only x from the plane, so whatever uses it moves sideways and keeps its height and depth.
Vec3 abovePlane(const Object& object) { return {GM->Target->position().x, object.position().y, object.position().z}; }

}  // namespace

Routine BulletRocket::strike() {
    if (OK_SideMove) OBJ_WarningIcon->setPosition(withinScreenWidth(OBJ_WarningIcon->position()));
    if (OK_MovingRocket) start<&BulletRocket::MovingRocket>();
    GM->AS_Rocket->play();

    auto& lane = OBJ_laserImg->get<Sprite>();
    for (int step = 1; step <= 20; ++step) {
        // Opacity climbs from 0.05 to 1 in 20 steps of a tenth of a second, each with a frame on
        // top.
        lane.color = {1, 0, 0, 0.05F * static_cast<float>(step)};
        co_await seconds(0.1F);
        co_await nextFrame();
    }

    stop<&BulletRocket::MovingRocket>();
    const float NUM_Speed = rocketSpeed(GM->NUM_currentLevel, GM->NUM_currentDifficulty, GM->NUM_infinityMode != 0);
    Vibration::CreateOneShot_Level1(20, 50);
    OBJ_rocket->show().get<Body>().velocity = -Vec2{object().up()} * NUM_Speed;

    for (int step = 1; step <= 11; ++step) {
        // Opacity falls from 0.9 to 0 at step 10, and the clamp keeps step 11 from going to -0.1.
        // The width shrinks from 1.13 to 0.43 meanwhile.
        lane.color.a = clamp01(1 - 0.1F * static_cast<float>(step));
        OBJ_laserImg->setLocalScale({1.2F - 0.07F * static_cast<float>(step), 60, 1});
        co_await seconds(0.05F);
        co_await nextFrame();
    }
    OBJ_laserImg->hide();
    OBJ_icon->hide();
}

Routine BulletRocket::MovingRocket() {
    for (;;) {
        object().setPosition(moveTowards(object().position(), abovePlane(object()), 3 * deltaTime()));
        co_await nextFrame();
    }
}

void BulletRocket_Hit::onTriggerEnter(Collider& other) {
    // Shots count only once the opening half second of shield has passed and while the plane's
    // skill flag is set. Raising the shield again keeps a second shot from shattering the same
    // rocket.
    if (other.layer() == layers::PlayerBullet && !shield && flownPlane().OK_SkillFire) {
        shield = true;
        other.object().hide();
        shatter();
    } else if (other.layer() == layers::PlayerSkill) {
        // A skill does not look at the shield, so it breaks a rocket even in its first half
        // second.
        shatter();
        jarShieldEscort(other);
    }
}

void BulletRocket_Hit::shatter() {
    object().hide();
    GM->AS_playerExplosion->play();
    // The explosion goes under the current stage object, since this one has just been hidden.
    instantiate(GM->Eff_EnemyExplosion.at(1), *GM->OBJ_tempCurrentLevel, object().position()).show();
}

Routine BulletRocket_Laser::strike() {
    if (OK_playerFollow) object().setPosition(abovePlane(object()));
    GM->AS_Rocket->play();
    for (int step = 0; step < 7; ++step) {
        // The lane widens from 0.4 to 2.2 over the seven steps.
        OBJ_laserImg->setLocalScale({0.4F + 0.3F * static_cast<float>(step), 70, 1});
        co_await seconds(0.1F);
        co_await nextFrame();
    }
    co_await seconds(0.5F);

    Vibration::CreateOneShot_Level1(30, 100);
    OBJ_startEffect->show();
    co_await seconds(0.1F);

    GM->CameraShaking(0.5F, 0.15F, 10, 60);
    // This is the component's own source, not the one of the same name on GM that sounded the
    // warning.
    if (GM->NUM_sfx == 0) AS_Rocket->play();
    OBJ_laser->show();
    OBJ_laser2->show();
    OBJ_icon->hide();
    co_await seconds(1);

    OBJ_laser->hide();
    OBJ_laser2->hide();
    OBJ_endEffect->show();
    // Once the beam is gone, its core flashes twice, thinner the second time, and ends hidden.
    for (const float width : {0.25F, 0.1F}) {
        co_await seconds(0.1F);
        OBJ_laser2->show().setLocalScale({width, 1, 1});
        co_await seconds(0.1F);
        OBJ_laser2->hide();
    }
}
