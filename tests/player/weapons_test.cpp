/*
 * Measures what planes and drones do to a target, mostly as the damage dealt in a span of seconds
 * by damageIn(). To tell the sources apart, a test sets the attack figures it does not want to
 * zero, or stops the main fire and waits for shots under way to land. Results are compared with a
 * multiple of the attack figure or with main fire measured earlier in the same flight, so the
 * order of the steps matters.
 */
#include "player/empty_sky.h"
#include "player/planes.h"

namespace {

class EveryCraft : public EmptySky, public testing::WithParamInterface<int> {};

// One flight goes through drone missiles, main fire, power fire, ultimate and bomb in turn. Each
// part needs the one before it to have run out, which is what the waits are for, and the closing
// checks look for anything left switched on.
TEST_P(EveryCraft, EachWeaponHurtsAndEndsCleanly) {
    takeOff(GetParam(), GetParam(), planes::ultimatePerkGrade);
    const Enemy& target = addTarget();
    const float attack = gm().NUM_playerAtk;
    gm().NUM_playerExtraAtk = 0;

    // With the main and extra attack at zero, what still hurts the target must be the drone's
    // missiles. The next lines swap the roles, so missiles add nothing to the later figures.
    gm().NUM_playerAtk = 0;
    EXPECT_GT(damageIn(target, 3), 0) << "drone missiles";
    gm().NUM_playerAtk = attack;
    gm().NUM_playerAtkMissile = 0;

    const float mainFire = damageIn(target, 4);
    // At least 35 times the attack figure per second, over four seconds.
    EXPECT_GT(mainFire, 4 * 35 * attack);

    meet(layers::ItemPow);
    game.wait(0.8F);
    EXPECT_GT(damageIn(target, 4), mainFire * 1.05F) << "power fire";
    game.wait(1);

    game.tap(gm().BTN_skill->object());
    EXPECT_GT(damageIn(target, 4), mainFire + 25 * attack) << "ultimate";
    game.wait(12);
    EXPECT_NEAR(damageIn(target, 4), mainFire, mainFire * 0.06F) << "main fire again";

    plane().PlayerShotStop();
    // Shots already in the air get time to land, because the bomb's damage is compared almost
    // exactly.
    game.wait(1.5F).tap(gm().BTN_bomb->object());
    EXPECT_TRUE(plane().OK_shield);
    EXPECT_NEAR(damageIn(target, 8), attack * gm().NUM_bombDamage, 0.2) << "bomb";

    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(gm().NUM_playerAtk, attack);
    EXPECT_FALSE(plane().OK_shield || plane().OK_SkillFire || plane().OK_PowerupShot);
    for (const Object* effect : gm().Eff_playerBomb) EXPECT_FALSE(effect->active()) << effect->name;
    for (const auto& shot : gm().OBJ_TempBulletGroup->children()) EXPECT_FALSE(shot->active()) << shot->name;
    EXPECT_FALSE(gm().Eff_shieldOn->active() || gm().OBJ_ScreenEff->active());
}

// The end of the range is excluded: parameters 0 to 7, each used for both the plane and the drone.
INSTANTIATE_TEST_SUITE_P(Weapons, EveryCraft, testing::Range(0, 8));

class Weapons : public EmptySky {};

TEST_F(Weapons, OverlappingPowerUpsAndUltimatesNeverDoubleTheFire) {
    takeOff(planes::Nocturne);
    const Enemy& target = addTarget();
    gm().NUM_playerAtkMissile = 0;
    game.wait(1);
    const float mainFire = damageIn(target, 2);

    // Each letter starts a power-up (p) or an ultimate (u), three seconds apart, so a later one
    // can begin before the earlier has ended. Six seconds after the last start, one stream of main
    // fire must remain, not two and not none.
    for (const std::string_view order : {"pp", "pu", "up", "uu", "pup"}) {
        for (const char next : order) {
            next == 'p' ? plane().PowerupShotStart() : plane().UltimateShotStart();
            game.wait(3);
        }
        game.wait(3);
        EXPECT_NEAR(damageIn(target, 2), mainFire, mainFire * 0.06F) << order;
    }

    plane().PowerupShotStart();
    plane().PlayerShotStop();
    game.wait(1);
    // Stopping the fire during a power-up must hold: when the power-up runs out, main fire may not
    // start again by itself.
    EXPECT_EQ(damageIn(target, 6), 0);
}

TEST_F(Weapons, APowerUpDuringAnUltimateLetsARevivalRunOut) {
    takeOff(planes::Nocturne, 0, planes::revivalGrade);
    plane().UltimateShotStart();
    meet(layers::Rocket);
    // The revival is under way, with its shield and slowed time. The power-up that follows ends
    // the ultimate, but must not cut off the steps that bring shield and time back to normal.
    ASSERT_TRUE(plane().OK_shield && timeScale() < 1);
    meet(layers::ItemPow);
    EXPECT_FALSE(plane().OK_SkillFire);
    game.wait(4);
    EXPECT_FALSE(plane().OK_shield);
    EXPECT_EQ(timeScale(), 1);
}

TEST_F(Weapons, HomingAndAimedMissilesFindASmallTargetOffToOneSide) {
    for (const int drone : {0, 2, 3, 5, 7}) {
        takeOff(planes::Arbalest, drone);
        Enemy& target = addTarget();
        // A box of one unit, far to the left, is missed by shots that fly straight up, so hits
        // show that missiles turned or were aimed.
        target.get<Collider>().box = {1, 1};
        target.object().setPosition({-4, 7, 0});
        EXPECT_GE(damageIn(target, 4), 2.9F * gm().NUM_playerAtkMissile) << "drone " << drone;

        gm().NUM_playerAtkMissile = 0;
        plane().UltimateShotStart();
        // With missile attack at zero, the ultimate alone must deal 18 * 3 = 54 times the attack;
        // one lost hit would already be outside the tolerance.
        EXPECT_NEAR(damageIn(target, 5) / gm().NUM_playerAtk, 18 * 3, 0.5) << "the whole swarm";
    }
}

TEST_F(Weapons, AnEmptySkyStopsOnlyTheAimedDrones) {
    // A drone that launches is heard, and draws on its pool; a homing missile with no one to chase is back in the
    // pool before the frame ends, so it is never seen in flight.
    const struct {
        int drone;
        bool launches, flies;
    } drones[] = {{0, true, false}, {1, true, true},   {2, true, false}, {3, false, false},
                  {4, true, true},  {5, false, false}, {6, true, true},  {7, true, false}};
    for (const auto& [drone, launches, flies] : drones) {
        takeOff(planes::Arbalest, drone);
        bool heard = false;
        bool flying = false;
        for (int frame = 0; frame < 3 * 60; ++frame) {
            game.step();
            // Both flags latch, since a sound or a flight may last just a few of the 180 frames.
            heard = heard || plane().missileSound->playing();
            flying = flying || std::ranges::any_of(*plane().pooledMissile,
                                                   [](const Object* missile) { return missile->active(); });
        }
        EXPECT_EQ(heard, launches) << "drone " << drone;
        // The pool stays empty until the first launch, so its size tells whether the drone ever
        // drew on it.
        EXPECT_EQ(!plane().pooledMissile->empty(), launches) << "drone " << drone;
        EXPECT_EQ(flying, flies) << "drone " << drone;
    }
}

TEST_F(Weapons, BarriersSwallowFire) {
    for (const int planeIndex : {planes::Mantis, planes::Bastion, planes::Zenith}) {
        takeOff(planeIndex);
        Object& bullet = addShot(layers::EnemyBullet, plane().object().position() + Vec3{0, 3.5F, 0});
        plane().UltimateShotStart();
        game.wait(1);
        EXPECT_FALSE(bullet.active()) << planeIndex;
    }
}

TEST_F(Weapons, OnlyPhoenixBurnsTenTimesASecondAndItsFlameRespectsShields) {
    // Zenith has a flame attack among its figures, but nothing to burn with.
    for (const auto [planeIndex, hitsInFiveSeconds] : {std::pair{planes::Phoenix, 20.5F}, {planes::Zenith, 0.F}}) {
        takeOff(planeIndex);
        plane().PlayerShotStop();
        gm().ScreenClear();
        Enemy& target = addTarget();
        // Guards the divisions below, and makes sure that Zenith's zero comes from having no flame
        // and not from a figure of zero.
        ASSERT_GT(gm().NUM_playerExtraAtk, 0) << planeIndex;
        for (int burst = 0; burst < 3; ++burst) {
            // At ten hits a second, 20.5 hits are about two seconds of flame in every five.
            EXPECT_NEAR(damageIn(target, 5) / gm().NUM_playerExtraAtk, hitsInFiveSeconds, 1.6) << planeIndex;
        }
        target.OK_shield = true;
        EXPECT_EQ(damageIn(target, 5), 0) << planeIndex;
    }
}

TEST_F(Weapons, GaugesGateTheButtons) {
    takeOff(planes::Mantis, 0, planes::ultimatePerkGrade);
    meet(layers::ItemBomb);
    gm().Skill_Bomb01();
    gm().Skill_Bomb01();
    EXPECT_EQ(gm().NUM_bombItem, 1);
    game.waitUntil([&] { return gm().BTN_bomb->interactable(); }).tap(gm().BTN_bomb->object());
    game.waitUntil([&] { return !gm().BombSlider->object().activeSelf(); });
    meet(layers::ItemBomb);
    EXPECT_TRUE(gm().BTN_bomb->interactable() && gm().BombSlider->object().active());

    // Only the first refill of a run is quick.
    for (const bool ready : {true, false}) {
        // Both passes belong to the same flight, so the second call meets the slower refill and
        // the button is not ready after the same 6.1 seconds.
        gm().Skill_Powup01();
        game.wait(6.1F);
        EXPECT_EQ(gm().BTN_skill->interactable(), ready);
    }
}

}  // namespace
