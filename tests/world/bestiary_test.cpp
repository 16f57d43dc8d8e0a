/*
 * Sends the enemy types of bestiary() at the plane one at a time and watches whether they attack,
 * leave and are counted as they should. send() takes a wave as text and returns its object; the
 * tests then follow that object, the bullets in the scene and the counters of gm(). Strikes and
 * launched drones have tests of their own, since they warn first or stay out of the count.
 */
#include "scene/templates/enemies/bestiary.h"

#include <set>

#include "world/guns/laser_gun.h"
#include "world/guns/special_guns.h"
#include "world/range.h"

namespace {

using Role = EnemyType::Role;

class Bestiary : public OnTheRange {
protected:
    /// Whether anything of this wave's is out to hurt the plane just now.
    bool attacking(const Object& wave) const {
        const auto* laser = wave.findBelow<EnemyFire_LaserShot>();
        const auto* flame = wave.findBelow<EnemyFire_FireShot>();
        const auto* enemy = wave.findBelow<Enemy>();
        // Besides bullets, lasers and flames, an enemy within one unit of the plane counts as an
        // attack, which covers those that ram.
        return !findByTag(tags::Bullet).empty() || !findByTag(tags::ReflectBullet).empty() ||
               (laser && laser->laserShot_lr->live()) || (flame && flame->live()) ||
               (enemy && glm::distance(enemy->object().position(), plane().object().position()) < 1);
    }
};

/// Several types carry other weapons in late stages.
class BestiaryAtStage : public Bestiary, public testing::WithParamInterface<int> {};

TEST_P(BestiaryAtStage, EveryTypeAttacksThenGoesAndIsCountedOnce) {
    const std::set<std::string_view> harmless{"gnat", "dart", "mule", "courier", "mine", "saw"};
    open(GetParam());
    for (const EnemyType& type : bestiary()) {
        if (type.role == Role::Strike) continue;
        SCOPED_TRACE(type.name);
        const int before = gm().NUM_destroyEnemies;
        Object& wave = send(fmt::format(R"({{at = 0, enemy = "{}", x = 2.5}})", type.name));
        // The reference turns false once the object is destroyed, which is how the wait below
        // learns that the enemy has gone.
        const Ref<Object> mover = wave.child(0).child(0);
        ASSERT_EQ(mover->childCount(), 1);
        // A type outside the count is tallied as a saw while it is present.
        EXPECT_EQ(gm().NUM_sawEnemies, type.counted() ? 0 : 1);

        game.waitUntil([&] { return mover->child(0).position().y < 10; }, 8);
        bool attacked = false;
        game.waitUntil(
            [&] {
                attacked = attacked || attacking(wave);
                // A diver is shot down as soon as it has attacked; the other types must go by
                // themselves within the time limit.
                if (mover && attacked && type.role == Role::Diver) mover->child(0).get<Enemy>().OnDamage(1e6F);
                return !mover;
            },
            40);
        EXPECT_EQ(attacked, !harmless.contains(type.name));
        EXPECT_EQ(gm().NUM_destroyEnemies - before, type.counted() ? 1 : 0);
        // One enemy is still outstanding after each type, so the stage does not clear halfway
        // through the loop.
        EXPECT_EQ(gm().NUM_allEnemies - gm().NUM_destroyEnemies, 1);
        EXPECT_EQ(gm().NUM_sawEnemies, 0);
        // Bullets left over would make the next type look as if it attacked.
        gm().BulletDestroy();
    }
}

INSTANTIATE_TEST_SUITE_P(Bestiary, BestiaryAtStage, testing::Values(20, 130));

TEST_F(Bestiary, StrikesWarnBeforeTheyKill) {
    for (const auto& [name, x, warning] :
         {std::tuple{"rocket", 0, 2.2F}, {"tracking_rocket", 4, 2.2F}, {"beam", 0, 1.3F}, {"tracking_beam", 4, 1.3F}}) {
        SCOPED_TRACE(name);
        open();
        plane().OK_shield = false;
        send(fmt::format(R"({{at = 0, enemy = "{}", x = {}}})", name, x));
        EXPECT_TRUE(game.wait(0.5F).shown("Sign"));
        // The sign was checked at 0.5 seconds, so this ends at the full warning time, 2.2 or 1.3
        // seconds after the launch, with the plane still whole.
        game.wait(warning - 0.5F);
        EXPECT_FALSE(plane().OK_Pdestroyed);
        game.waitUntil([&] { return plane().OK_Pdestroyed; }, 2);
    }
}

TEST_F(Bestiary, DronesAreNotCountedAndDoNotPileUp) {
    open();
    Object& wave = send(R"({at = 0, enemy = "hive"})");
    game.waitFor("LaunchedDrone/mite");
    const Ref<Object> drone = game.find("LaunchedDrone");
    game.wait(1.2F);
    drone->child(0).get<Enemy>().OnDamage(1e6F);
    EXPECT_FALSE(game.step().gm().NUM_destroyEnemies);
    EXPECT_FALSE(drone);

    wave.destroy();
    game.wait(13);
    EXPECT_EQ(gm().OBJ_tempCurrentLevel->childCount(), 0);
}

}  // namespace
