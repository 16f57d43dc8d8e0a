/*
 * Mounts guns and beams in a running stage and checks what they fire, how they stop and how much
 * they hurt. Each test calls open() first, because mounting reads the plane's position and
 * building needs the current level. The weapons then act on their own while the game is stepped,
 * and the outcome is read from the projectile pools, the weapon's own parts or the plane's health.
 * The damage tests also lower the plane's shield before they read its health.
 */
#include "scene/templates/enemies/parts.h"
#include "world/handouts.h"
#include "world/pool.h"
#include "world/projectiles/bullet.h"
#include "world/range.h"

namespace {

class Guns : public OnTheRange {
protected:
    /// A gun straight above the plane.
    template <class Build>
    auto& mounted(Build build, float height = 10) {
        // The pointer type comes from what build returns, so build has to return a reference; that
        // is why the lambdas passed in spell out "-> auto&".
        decltype(&build(std::declval<Object&>())) gun = nullptr;
        // The template has to run before place() returns, since gun is dereferenced right after.
        // The height is added to where the plane stands at this moment.
        place(Vec2{plane().object().position()} + Vec2{0, height}, 0, [&](Object& self) { gun = &build(self); });
        return *gun;
    }
    // Puts a projectile on its way at z = 0 and hands the same object back, so that a call can be
    // used as an expression.
    Object& fired(Object& projectile, Vec2 from, float angle) {
        launch(projectile, {from, 0}, euler(0, 0, angle));
        return projectile;
    }
    static float flightSpeed(const Object& projectile) { return glm::length(projectile.get<Body>().velocity); }
};

TEST_F(Guns, BurstsScaleWithStageAndDifficulty) {
    struct Case {
        int stage, difficulty;
        bool challenge;
        int shots;
        float pause, speed;
    };
    open();
    // The gun is always built for 3 shots, so 5 shots on stage 30 and 6 in the challenge row must
    // come from scaling.
    for (const Case c : {Case{5, 1, false, 3, 3.6F, 5.5F},
                         {11, 0, false, 3, 3.8F, 5},
                         {30, 2, false, 5, 1.6F, 6},
                         {5, 3, true, 6, 1.6F, 5}}) {
        SCOPED_TRACE(fmt::format("stage {}, difficulty {}", c.stage, c.difficulty));
        // Stage, difficulty and mode are set before the gun exists, so that it cannot start out
        // with the values of the previous row.
        gm().NUM_currentLevel = c.stage;
        gm().NUM_currentDifficulty = c.difficulty;
        gm().OK_challengeMode = c.challenge;
        auto& gun =
            mounted([](Object & self) -> auto& { return parts::gun(self, {}, {.shots = 3, .interval = 0.05F}); });
        game.wait(2);
        // Holds only while exactly one burst is in the air: a second burst within the two seconds
        // would raise the number.
        EXPECT_EQ(inFlight(gm().pooledBullets[bullet::Pellet]), c.shots);
        EXPECT_NEAR(gun.SemiAutoShotTime, c.pause, 1e-4);
        EXPECT_NEAR(flightSpeed(*gm().pooledBullets[bullet::Pellet][0]), c.speed, 1e-3);
        // The gun stays mounted for the rest of the loop, so it is silenced before the bullets are
        // cleared; otherwise its next burst would be counted in the following row.
        gun.ShotOff();
        gm().BulletDestroy();
    }
}

TEST_F(Guns, AnAimedMissileGunFiresMissiles) {
    open();
    mounted([](Object & self) -> auto& {
        return parts::aimedGun(self, {.at = {3, 0}}, {.kind = missile::Dumbfire, .missile = true});
    });
    game.wait(1.1F);
    // This is the size of the pool, not the number in flight, so it also shows that no second
    // missile was made.
    ASSERT_EQ(gm().pooledMissile[missile::Dumbfire].size(), 1U);
    const Object& shot = *gm().pooledMissile[missile::Dumbfire][0];
    EXPECT_EQ(shot.layer(), layers::EnemyMissile);
    // The muzzle is 3 to the right of the plane and 10 above it, so the aim is (-3, -10) and x / y
    // is 0.3.
    EXPECT_NEAR(shot.up().x / shot.up().y, 0.3F, 1e-3);
}

TEST_F(Guns, StoppingAGunTakesItsWarningOrBeamAway) {
    open();
    for (const bool reflecting : {false, true}) {
        SCOPED_TRACE(reflecting);
        for (const bool duringBeam : {false, true}) {
            auto& laser = mounted([&](Object & self) -> auto& { return parts::laser(self, {}, 0, 1, reflecting); });
            // Picks the moment of the stop: the warning line has points before the beam is live,
            // so both phases are covered.
            game.waitUntil([&] { return duringBeam ? laser.laserShot_lr->live() : !laser.get<Line>().points.empty(); },
                           3);
            laser.ShotOff();
            // Leaves time for a beam that was still pending at the stop to show itself.
            game.wait(2);
            EXPECT_TRUE(laser.get<Line>().points.empty());
            EXPECT_FALSE(laser.laserShot_lr->live() || laser.OBJ_fireEffect->active() || laser.OBJ_endEffect->active());
        }
        auto& guide = mounted([&](Object & self) -> auto& { return parts::guideGun(self, {}, {}, reflecting); });
        // A reflecting guide is drawn as points of its Line, a straight one as a separate object
        // that is switched on.
        const auto guideShown = [&] {
            return reflecting ? !guide.get<Line>().points.empty() : guide.OBJ_LaserLine->active();
        };
        game.waitUntil(guideShown, 3);
        guide.ShotOff();
        game.step(2);
        EXPECT_FALSE(guideShown());
    }
}

TEST_F(Guns, ABeamHurtsOnceAndASkillShieldStopsIt) {
    open(1);
    plane().OK_shield = false;
    for (const bool reflecting : {false, true}) {
        for (const bool shielded : {false, true}) {
            SCOPED_TRACE(fmt::format("reflecting {}, shielded {}", reflecting, shielded));
            // The shield sits 2 above the plane, between it and the gun at 10. It is built in both
            // cases but active only in the shielded one, so the scenes differ in nothing else.
            Object& shield = place(Vec2{plane().object().position()} + Vec2{0, 2}, 0, [&](Object& self) {
                self.setActive(shielded).setLayer(layers::FireShield);
                self.add<Collider>(1.F);
            });
            const float before = planeHp();
            auto& laser = mounted([&](Object & self) -> auto& { return parts::laser(self, {}, 0, 60, reflecting); });
            game.wait(3);
            // The beam has three seconds to hurt, yet the loss must equal a single AtkPow.
            EXPECT_FLOAT_EQ(before - planeHp(), shielded ? 0 : laser.AtkPow);
            // A shield left standing would cover the plane in the next unshielded case.
            shield.destroy();
        }
    }
}

TEST_F(Guns, ARicochetFollowsItsGuideToTheThirdWall) {
    open();
    auto& gun = mounted(
        [](Object & self) -> auto& {
            return parts::guideGun(self, {.angle = 110}, {.kind = bullet::Ricochet, .pause = 60}, true);
        },
        14);
    gun.OK_homing = false;
    game.waitUntil([&] { return !gun.get<Line>().points.empty(); });
    // A copy, because the gun goes on changing its line while the bullet flies.
    const std::vector<Vec3> guide = gun.get<Line>().points;
    // Four points make three legs, so the last point lies on the third wall.
    ASSERT_EQ(guide.size(), 4U);

    const Refs<Object>& pool = gm().pooledBullets[bullet::Ricochet];
    // Waiting for 1 first matters: before the shot, the pool already has 0 in flight and the
    // second wait would end at once. The bullet's last position is then read from the hidden
    // object.
    game.waitUntil([&] { return inFlight(pool) == 1; }).waitUntil([&] { return inFlight(pool) == 0; });
    EXPECT_LT(glm::distance(pool[0]->position(), guide.back()), 0.6F);
}

TEST_F(Guns, AFlameHurtsAgainAndAgainButNotEveryFrame) {
    open(1);
    plane().OK_shield = false;
    const float before = planeHp();
    mounted(
        [](Object & self) -> auto& { return parts::flame(self, {}, 4); }, 2);
    game.wait(0.55F);
    // In 0.55 seconds, about 33 steps, the plane loses 6, written as three hits of 2: more than
    // one hit, far fewer than one a step.
    EXPECT_FLOAT_EQ(before - planeHp(), 3 * 2);
}

TEST_F(Guns, EveryProjectileComesBackToItsPool) {
    open();
    for (int kind = 0; kind < bullet::KindCount; ++kind) fired(freeBullet(kind), {2, 8}, 170);
    for (int kind = 0; kind < missile::KindCount; ++kind) fired(freeMissile(kind), {2, 8}, 170);
    EXPECT_EQ(findByTag(tags::Bullet).size() + findByTag(tags::ReflectBullet).size(), 47U);
    game.wait(1.6F);
    // The loop launched a single Splinter, so the other ten must have been released by other
    // projectiles on their way.
    EXPECT_EQ(inFlight(gm().pooledBullets[bullet::Splinter]), 1 + 3 + 4 + 3);
    game.wait(14);
    for (const Tag tag : {tags::Bullet, tags::ReflectBullet}) {
        for (const Ref<Object>& left : findByTag(tag)) ADD_FAILURE() << left->name << " is still flying";
    }
}

TEST_F(Guns, AMissileHomesUnlessItsAngleIsExactlyZero) {
    open();
    const Object& unturned = fired(freeMissile(missile::Hunter), {4, 0}, 0);
    const Object& turned = fired(freeMissile(missile::Hunter), {4, 8}, 180);
    game.wait(1.2F);
    EXPECT_NEAR(unturned.position().x, 4, 1e-3);
    // A dot product above 0.995 means that the nose points within about 6 degrees of the plane.
    EXPECT_GT(glm::dot(turned.up(), normalized(plane().object().position() - turned.position())), 0.995F);
}

TEST_F(Guns, AReusedProjectileStartsAfresh) {
    open();
    for (const int kind : {missile::Drifter, missile::Sprinter, missile::Booster}) {
        SCOPED_TRACE(kind);
        Object& shot = fired(freeMissile(kind), {4, 11}, 180);
        const float firstSpeed = flightSpeed(shot);
        // The missile has to have changed its speed before it is reused; relaunched earlier, it
        // would pass even if nothing were reset.
        game.waitUntil([&] { return flightSpeed(shot) > 1.9F * firstSpeed; }, 5);
        // Hides and relaunches the very same object, so anything left from its first flight would
        // show in the speed or the exhaust.
        fired(shot.hide(), {4, 11}, 180);
        game.step(5);
        EXPECT_NEAR(flightSpeed(shot), firstSpeed, 1e-3);
        EXPECT_EQ(shot.findChild("Exhaust")->active(), kind != missile::Drifter);
    }
}

}  // namespace
