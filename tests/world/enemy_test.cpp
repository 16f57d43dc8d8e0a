/*
 * Checks how single enemies take damage, what their end pays and how it counts towards clearing
 * the stage, along with saws, dropped items and the heal zone. Most tests open() a stage, bring in
 * an enemy with hovering() and hit it, either directly with OnDamage() or by placing a small
 * collider on it with shotAt(). Kills by the player and enemies merely gone are separate counters,
 * and several tests depend on the difference.
 */
#include "scene/templates/world/pickups.h"
#include "world/enemies/enemy_saw.h"
#include "world/projectiles/kinds.h"
#include "world/range.h"

namespace {

class Enemies : public OnTheRange {
protected:
    /// One enemy, at rest on the screen.
    Enemy& hovering(const char* name) {
        Object& wave =
            send(fmt::format(R"({{at = 0, enemy = "{}", motion = "hover", hold = 8, armed = false}})", name));
        // Time for the enemy to fly in and come to rest before a test touches it.
        game.wait(2.5F);
        return *wave.findBelow<Enemy>();
    }
    Object& shotAt(const Object& target, Layer layer) {
        return place(target.position(), 0, [&](Object& self) {
            self.setLayer(layer);
            self.add<Collider>(0.1F);
        });
    }
};

TEST_F(Enemies, HitPointsGrowWithTheStageAndShotsLandOnlyWithoutAShield) {
    open(10, 1);
    Enemy& wasp = hovering("wasp");
    EXPECT_FLOAT_EQ(wasp.hpSlider->value(), 90);
    gm().NUM_playerAtk = 5;

    wasp.OK_shield = true;
    Object& passing = shotAt(wasp.object(), layers::PlayerBullet);
    game.step(2);
    EXPECT_TRUE(passing.active());
    EXPECT_FALSE(wasp.hpSlider->live());

    wasp.OK_shield = false;
    // The same shot is shown again, so the shield is the one thing that differs between the two
    // tries.
    passing.reshow();
    game.step(2);
    EXPECT_FALSE(passing.active());
    EXPECT_FLOAT_EQ(wasp.hpSlider->value(), 85);
    EXPECT_TRUE(wasp.hpSlider->live());
}

TEST_F(Enemies, EndlessRunsRewriteBothSides) {
    open();
    gm().NUM_infinityMode = 1;
    // Raised together with the destroyed count, so the number of enemies still to come stays as it
    // was.
    gm().NUM_allEnemies += 50;
    gm().NUM_destroyEnemies = 50;
    plane().NUM_resultAtk = 100;
    Enemy& mule = hovering("mule");
    EXPECT_FLOAT_EQ(mule.hpSlider->value(), 553.5F);
    EXPECT_FLOAT_EQ(gm().NUM_playerAtk, 10);
    mule.OnDamage(1e6F);
    EXPECT_EQ(gm().TXT_infinityScore->text(), "001");
}

TEST_F(Enemies, AKillPaysOnceAndTheStageWaitsForTheSaw) {
    open();
    send(R"({at = 0, enemy = "saw", x = 4})");
    Enemy& condor = hovering("condor");
    range->allowClear();
    condor.OnDamage(1e6F);
    // A second end for the same enemy must not add a kill or more coins.
    condor.EnemyDestroy(1);
    EXPECT_EQ(gm().NUM_PlayerDestroyEnemies, 1);
    EXPECT_EQ(inFlight(gm().pooledCoins) + inFlight(gm().pooledCoins2), gm().NUM_GetCoinsMission);
    EXPECT_FALSE(gm().OK_stageClear);
    game.waitUntil([&] { return gm().OK_stageClear; }, 5);
}

TEST_F(Enemies, ACarriersRollDecidesItsItem) {
    open(30);
    // These rolls sit on the edges: 25 still gives nothing, while 26, 51 and 76 are the first to
    // give hit points, a shield and a bomb.
    const std::vector<std::pair<int, Object*>> rolls{
        {25, nullptr}, {26, gm().OBJ_itemHp}, {51, gm().OBJ_itemShield}, {76, gm().OBJ_itemBomb}};
    for (const auto& [roll, item] : rolls) {
        Enemy& mule = hovering("mule");
        gm().CoinsDestroy();
        mule.NUM_dropItem = roll;
        mule.OnDamage(1e6F);
        EXPECT_FALSE(gm().OBJ_PowItem->active());
        EXPECT_TRUE(!item || item->active()) << roll;
    }
    // The carrier that dropped nothing counts as well.
    EXPECT_EQ(gm().NUM_MissionSupplyKill, 4);
}

TEST_F(Enemies, AnItemDroppedAgainFallsFromItsNewPlace) {
    open();
    gm().NUM_MagnetMeter = 0;
    Enemy& courier = hovering("courier");
    courier.ItemDrop();
    game.wait(2.5F);
    ASSERT_LT(gm().OBJ_PowItem->position().y, 3);
    // Both drops use the same item object, so the second must start from the courier again and not
    // go on from where the first had fallen.
    courier.ItemDrop();
    game.wait(0.3F);
    EXPECT_NEAR(gm().OBJ_PowItem->position().y, courier.object().position().y + 0.5F, 0.3F);
}

TEST_F(Enemies, ABombBurstsWhenShotButNotUnderThePlanesBomb) {
    open(20, 1);
    gm().NUM_playerAtk = 1e6F;
    // Destroyed this way it releases no pearls, whereas ordinary damage below releases ten; both
    // count as kills by the player.
    hovering("bomb").BombDamage();
    EXPECT_EQ(inFlight(gm().pooledBullets[bullet::Pearl]), 0);
    hovering("bomb").OnDamage(1e6F);
    EXPECT_EQ(inFlight(gm().pooledBullets[bullet::Pearl]), 10);
    EXPECT_EQ(gm().NUM_PlayerDestroyEnemies, 2);
}

TEST_F(Enemies, ADiverThatLeavesWhileSubmergedHasEscaped) {
    open();
    Enemy& orca = *send(R"({at = 0, enemy = "orca"})").findBelow<Enemy>();
    range->allowClear();
    game.wait(5);
    ASSERT_EQ(orca.object().layer(), layers::Submerged);
    // Pushed off the side while submerged, it goes into the destroyed count and lets the stage
    // clear, but is no kill.
    orca.object().parent()->get<Body>().velocity = {20, 0};
    game.wait(1);
    EXPECT_EQ(gm().NUM_destroyEnemies, 1);
    EXPECT_EQ(gm().NUM_PlayerDestroyEnemies, 0);
    EXPECT_TRUE(gm().OK_stageClear);
}

TEST_F(Enemies, OnlyAnUltimateHurtsASaw) {
    open(20, 2);
    auto& saw = *send(R"({at = 0, enemy = "saw", speed = 1})").findBelow<EnemySaw_Hit>();
    game.wait(4);
    gm().NUM_playerAtk = 4;
    // An ordinary shot leaves the saw at 104; during an ultimate the same shot takes off the
    // attack of 4.
    for (const auto& [ultimate, hp] : {std::pair{false, 104.F}, {true, 100.F}}) {
        plane().OK_SkillFire = ultimate;
        shotAt(saw.object(), layers::PlayerBullet);
        game.step(2);
        EXPECT_FLOAT_EQ(saw.hpSlider->value(), hp);
    }
    // A shot on the PlayerSkill layer finishes the saw at once, whatever it has left.
    shotAt(saw.object(), layers::PlayerSkill);
    game.step(2);
    EXPECT_EQ(gm().NUM_sawEnemies, 0);
}

TEST_F(Enemies, AHealZoneNeedsThreeSecondsAndDrainsWhileLeft) {
    open();
    gm().Slider_playerHp->setValue(1);
    Object& zone = place(plane().object().position(), 0, healZone(0));
    game.wait(2);
    zone.translate({5, 0, 0});
    game.wait(1);
    zone.translate({-5, 0, 0});
    game.wait(1.8F);
    // The plane has now spent 2 + 1.8 = 3.8 seconds inside, more than the three needed, yet the
    // zone is not used up: the second outside took progress away and did not merely pause it.
    EXPECT_TRUE(zone.active());
    game.wait(1.5F);
    EXPECT_FALSE(zone.active());
    EXPECT_GT(planeHp(), 1);
}

}  // namespace
