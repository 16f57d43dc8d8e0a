/*
 * Flies one plane through an otherwise empty sky and checks what hits, shields, revival, healing
 * and steering do to it. After takeOff() a test brings the plane into contact with something of a
 * chosen layer through meet(), or moves a finger with the fixture's helpers, then reads the
 * outcome from gm(), plane() and hitPoints(). A collision leaves a short grace, so the waits
 * between hits decide whether the next one counts.
 */
#include "player/empty_sky.h"
#include "player/planes.h"

namespace {

class Plane : public EmptySky {
protected:
    Vec2 place() { return plane().object().position(); }
    // Two frames pass after a change of input, so a test can read the resulting place at once.
    void press(Vec2 at) { app().input.press(engine::Input::mouse, at), game.step(2); }
    void moveTo(Vec2 at) { app().input.move(engine::Input::mouse, at), game.step(2); }
    void release() { app().input.release(engine::Input::mouse), game.step(2); }
};

TEST_F(Plane, DamageGrowsWithTheStageOrWithEndlessKills) {
    takeOff();
    gm().NUM_currentLevel = 6;
    gm().NUM_destroyEnemies = 50;
    hitPoints().setMaxValue(1000);
    // Refills to 1000 before the hit, so each loss stands alone and earlier hits do not add up.
    const auto lostTo = [&](auto hit) {
        hitPoints().setValue(1000);
        hit();
        return 1000 - hitPoints().value();
    };
    EXPECT_NEAR(lostTo([&] { meet(layers::EnemyBullet); }), 2, 1e-3);
    EXPECT_NEAR(lostTo([&] { plane().FlameDamageCheck(); }), 4, 1e-3);
    gm().NUM_infinityMode = 1;
    EXPECT_NEAR(lostTo([&] { meet(layers::EnemyMissile); }), 49.5, 1e-3);
    EXPECT_NEAR(lostTo([&] { plane().DamageCheck(1); }), 66, 1e-3);
    EXPECT_NEAR(lostTo([&] { meet(layers::Enemy); }), 132, 1e-3);
    // The last hit left 1000 - 132 = 868, and 86.8% reads as 86: the share is cut, not rounded.
    EXPECT_EQ(gm().TXT_PlayerHp->text(), "86<size=35>%</size>");
    EXPECT_EQ(lostTo([&] { meet(layers::Rocket); }), 0) << "a collision leaves a second of grace";
}

TEST_F(Plane, BonusIconsStackInSightBelowThePauseButton) {
    takeOff();
    for (const char* rank : {"AbilityRank1", "AbilityRank2", "AbilityRank3"}) Prefs::SetInt(rank, 5);
    plane().HpSliderEffect();
    game.wait(2);

    float above = gm().OBJ_GameplayUI_R->findChild("Pause")->position().y;
    for (const BuffIcon index : {HitPointIcon, AttackIcon, MissileIcon}) {
        const Object& icon = *gm().OBJ_BuffIcon[index];
        EXPECT_TRUE(icon.active());
        EXPECT_EQ(icon.child(buffIconLabel).get<Label>().text(), "+10%");
        EXPECT_LT(mainCamera().worldToViewport(icon.position()).x, 0.95F);
        EXPECT_NEAR(above - icon.position().y, 0.55F, 0.15F);
        // Each icon is measured from the one before it, so the column keeps a gap of 0.4 to 0.7
        // all the way down.
        above = icon.position().y;
    }
}

TEST_F(Plane, TheItemShieldTakesOneHitOfAnyKind) {
    takeOff();
    for (const Layer danger : {layers::EnemyBullet, layers::Enemy, layers::Saw, layers::Rocket, layers::RocketLaser}) {
        meet(layers::ItemShield);
        meet(danger);
        // The item is spent, but the grace after the hit still holds OK_shield. Without the wait
        // below, that grace would cover the next danger too.
        EXPECT_TRUE(plane().OK_shield && !plane().OK_ItemShield) << danger.name();
        game.wait(1.1F);
    }
    EXPECT_FALSE(gm().OK_playerDamage);
    meet(layers::Rocket);
    EXPECT_EQ(gm().GS, GameState::Continue);
}

TEST_F(Plane, ATopGradePlaneRevivesOnceEvenBetweenTwoSaws) {
    takeOff(0, 0, planes::revivalGrade);
    meet(layers::Saw);
    meet(layers::Saw);
    game.wait(4);
    EXPECT_EQ(gm().GS, GameState::Gameplay);
    EXPECT_FLOAT_EQ(hitPoints().share(), 0.3F);
    meet(layers::Saw);
    game.wait(0.2F);
    EXPECT_EQ(gm().GS, GameState::Continue);
}

TEST_F(Plane, TheLastMineClearsTheStageWithoutBeingAKill) {
    takeOff();
    gm().NUM_allEnemies = 1;
    meet(layers::ItemShield);
    Object& trigger = addTarget().object().add("Trigger");
    trigger.setLayer(layers::Mine);
    // Wide enough to reach the plane from where the target stands; the item shield taken above
    // absorbs the contact.
    trigger.add<Collider>(20.F);
    game.step(3);
    EXPECT_TRUE(gm().OK_stageClear);
    EXPECT_EQ(gm().NUM_PlayerDestroyEnemies, 0);
}

TEST_F(Plane, HealingEndsTheWarningAndTheDrainKills) {
    takeOff();
    plane().DamageCheck(hitPoints().maxValue() * 0.8F);
    EXPECT_TRUE(gm().OBJ_PlayerLowHpImg->active());
    meet(layers::ItemHp);
    game.wait(1.5F);
    EXPECT_NEAR(hitPoints().share(), 0.5, 1e-3);
    EXPECT_FALSE(gm().OBJ_PlayerLowHpImg->active());

    gm().PlayerDamage_Start();
    // Half the hit points last about 40 seconds: at 39 the plane is low but alive, at 41 it is
    // gone.
    game.wait(39);
    EXPECT_TRUE(plane().OK_lowHp);
    game.wait(2);
    EXPECT_EQ(gm().GS, GameState::Continue);
}

TEST_F(Plane, SteersByDraggingOrFollowingWithinTheScreen) {
    takeOff();
    press({720, 1200});
    const Vec2 start = place();
    moveTo({720 + 128, 1200});
    EXPECT_NEAR(place().x - start.x, 1.3, 1e-3);
    moveTo({1440, 2560});
    EXPECT_NEAR(place().x, 5.0625, 1e-3);
    release();
    press({400, 1200});
    // Dragging is relative: the finger lands far to the left of where it was lifted, and the plane
    // stays put.
    EXPECT_NEAR(place().x, 5.0625, 1e-3) << "a new touch does not make it jump";

    gm().NUM_controlFinger = 1;
    moveTo({720, 1280});
    game.wait(0.3F);
    EXPECT_NEAR(glm::distance(place(), Vec2{0, 3}), 0, 1e-3);
}

TEST_F(Plane, ADragReleasedWhileDeadIsOver) {
    takeOff();
    press({720, 1200});
    meet(layers::Rocket);
    // The finger is lifted while the plane is gone. If that were missed, the move after the
    // revival would still count as a drag.
    release();
    gm().NUM_gem = 1000;
    gm().Continue();
    game.waitUntil([&] { return plane().object().active(); });
    const Vec2 start = place();
    moveTo({200, 300});
    EXPECT_EQ(place(), start);
}

}  // namespace
