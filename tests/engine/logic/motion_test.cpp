/*
 * Runs tweens and animations for a known time and compares the resulting pose with numbers worked
 * out by hand. Motion gives each test a fresh object to move. The ease curves are checked
 * directly, without a scene.
 */
#include "engine/logic/engine_fixture.h"

namespace {

class Motion : public EngineTest {
protected:
    Object& thing = root().add("thing");
};

TEST_F(Motion, OneAxisTweenLivesBesideAVelocityAndStartsAfterItsDelay) {
    thing.add<Body>().velocity = {0, -2};
    tween::moveX(thing, 3, 1).relative().delay(0.5F).onComplete([&] { log.emplace_back("done"); });
    wait(0.25F);
    // Moved during the delay, so the relative tween starts from 10 and ends at 13. Meanwhile y
    // falls by 2 x 1.5 = 3.
    thing.translate({10, 0, 0});
    wait(1.25F);
    EXPECT_THAT(thing.position(), IsNear(Vec3{13, -3, 0}));
    EXPECT_EQ(log.size(), 1);
}

TEST_F(Motion, LoopsAndTurnsGoRoundAsAsked) {
    tween::localMoveY(thing, 4, 1).ease(Ease::Linear).loops(Tween::forever, Loop::Yoyo);
    tween::turn(thing, {0, 0, 720}, 2).ease(Ease::Linear);
    thing.hide();
    wait(1.25F);
    // At 1.25 s the yoyo is a quarter of the way back, 4 x 0.75 = 3, and the turn has made 450
    // degrees, seen as 90.
    EXPECT_NEAR(thing.position().y, 3, 0.001);
    EXPECT_NEAR(eulerAngles(thing.rotation()).z, 90, 0.01);

    tween::kill(thing);
    tween::rotate(thing, {0, 0, 350}, 1).ease(Ease::Linear);
    wait(0.5F);
    // From 90 to 350 is 100 degrees backwards, and half of that leaves 40; the long way would give
    // 220.
    EXPECT_NEAR(eulerAngles(thing.rotation()).z, 40, 0.01) << "the short way";
}

TEST_F(Motion, OnlyUnscaledTweensRunInAPauseAndNoneCompletesOnceKilled) {
    setTimeScale(0);
    tween::scale(thing, 2, 0.5F).unscaled();
    tween::moveX(thing, 1, 0.5F).onComplete([] { ADD_FAILURE(); });
    Object& doomed = root().add("doomed");
    tween::fade(doomed, 0, 0.5F).unscaled().onComplete([] { ADD_FAILURE(); });
    doomed.destroy();
    wait(1);
    EXPECT_EQ(thing.localScale().x, 2);
    EXPECT_EQ(thing.position().x, 0);
    // The paused move is still pending; unless killed, it would complete in the second below and
    // fail the test.
    tween::kill(thing);
    setTimeScale(1);
    wait(1);
}

TEST_F(Motion, OverlappingShakesAndPunchesLeaveNoDrift) {
    for (int i = 0; i < 5; ++i) {
        tween::shake(thing, 0.6F, 0.4F, 30);
        tween::punchScale(thing, Vec3{-0.2F}, 0.3F);
        // Seven steps are shorter than either effect (36 and 18 steps), so new ones start while
        // earlier ones run.
        step(7);
    }
    EXPECT_NE(thing.appearance.offset, Vec3{0});
    tween::kill(thing);
    EXPECT_EQ(thing.appearance.offset, Vec3{0});
    EXPECT_EQ(thing.position(), Vec3{0});
    EXPECT_THAT(thing.localScale(), IsNear(Vec3{1}));
}

TEST_F(Motion, AnimationsStartPartWayAndStopWhereTheyAre) {
    auto& animator = thing.add<Animator>(Animation{"Slide", 2, [](Object& self, float share) {
                                                       self.setLocalPosition({share, 0, 0});
                                                   }});
    step();
    // Starts 0.5 s into the 2, so half a second later the share is 0.5.
    animator.play("Slide", 0.25F);
    wait(0.5F);
    animator.setEnabled(false);
    wait(1);
    EXPECT_NEAR(thing.position().x, 0.5F, 0.001);
    EXPECT_THROW(animator.play("Hop"), std::invalid_argument);
}

TEST(Eases, AreContinuousAndOfTheRightFamily) {
    // Relies on InOutBounce being the last value; one placed after it would go untried.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        for (int i = 0; i < 1000; ++i) {
            const auto at = [&](int thousandths) {
                return eased(static_cast<Ease>(index), static_cast<float>(thousandths) / 1000);
            };
            ASSERT_NEAR(at(i), at(i + 1), 0.03) << "ease " << index << " at " << i;
        }
    }
    EXPECT_FLOAT_EQ(eased(Ease::OutQuart, 0.5F), 0.9375F);
    EXPECT_FLOAT_EQ(eased(Ease::InOutCubic, 0.25F), 0.0625F);
    EXPECT_GT(eased(Ease::OutBack, 0.7F), 1);
}

}  // namespace
