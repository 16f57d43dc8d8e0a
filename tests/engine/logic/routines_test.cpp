/*
 * Counts ticks to show when routines and delayed calls run, and what ends them. Ticker holds the
 * routines, and the tests follow them mainly through its tick count. Starting a routine on a shown
 * object runs it at once up to its first wait, and the expected counts build on that.
 */
#include "engine/logic/engine_fixture.h"

namespace {

/// A virtual base, as the pieces of a large component have.
class Ticker : public virtual Component {
public:
    int ticks = 0;

    void Tick() { ++ticks; }
    Routine Repeat(engine::Wait pause) {
        for (;;) {
            ++ticks;
            co_await pause;
        }
    }
    Routine Vanish() {
        co_await nextFrame();
        object().hide();
        ++ticks;
        co_await nextFrame();
        ticks = -1;
    }
    Routine Add(int amount, float delay) {
        if (delay > 0) co_await seconds(delay);
        if (amount < 0) throw std::runtime_error("negative");
        ticks += amount;
    }
    Routine Sum(int last) {
        co_await Add(1, 0);
        co_await Add(10, 0.5F);
        co_await until([this] { return ticks > 11; });
        co_await Add(last, 0.5F);
    }
};

class Routines : public EngineTest {
protected:
    Ticker& ticker = root().add("ticker").add<Ticker>();
};

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    const struct {
        engine::Wait wait;
        float scale;
        int ticksInASecond;
    } cases[] = {{seconds(0.1F), 1, 10}, {seconds(0.1F), 0.5F, 5}, {seconds(0.1F), 0, 0}, {realSeconds(0.1F), 0, 10},
                 {seconds(0), 1, 60},    {nextFrame(), 0, 60},     {endOfFrame(), 0, 60}};
    for (const auto& test : cases) {
        setTimeScale(test.scale);
        ticker.restart<&Ticker::Repeat>(test.wait);
        // Comes after the restart, whose first tick is immediate and must not count.
        ticker.ticks = 0;
        wait(1);
        EXPECT_EQ(ticker.ticks, test.ticksInASecond) << "case " << &test - cases;
    }
}

TEST_F(Routines, InstancesEndTogetherAndWithTheObjectButNotTheComponent) {
    ticker.start<&Ticker::Repeat>(nextFrame());
    ticker.start<&Ticker::Repeat>(nextFrame());
    EXPECT_EQ(ticker.ticks, 2);
    ticker.setEnabled(false);
    // Stopping a routine that is not running leaves the others alone.
    ticker.stop<&Ticker::Vanish>();
    step();
    EXPECT_EQ(ticker.ticks, 4);
    ticker.stop<&Ticker::Repeat>();
    step();
    EXPECT_EQ(ticker.ticks, 4);

    ticker.start<&Ticker::Vanish>();
    step(3);
    EXPECT_EQ(ticker.ticks, 5) << "it runs on to its next wait, and no further";
    // Started while hidden, it does nothing, and showing the object afterwards revives neither
    // routine.
    ticker.start<&Ticker::Repeat>(nextFrame());
    ticker.object().show();
    step();
    EXPECT_EQ(ticker.ticks, 5);
}

TEST_F(Routines, NestedRoutinesRunInLineAndPassOnFailures) {
    ticker.start<&Ticker::Sum>(100);
    EXPECT_EQ(ticker.ticks, 1);
    wait(2);
    EXPECT_EQ(ticker.ticks, 11);
    // Twelve passes the wait for more than 11, and half a second later 100 more make 112.
    ticker.Tick();
    wait(1);
    EXPECT_EQ(ticker.ticks, 112);
    EXPECT_FALSE(ticker.running<&Ticker::Sum>());

    ticker.start<&Ticker::Sum>(-1);
    // The count is already past 11, so the failure comes after two half-second delays, inside this
    // wait and not at the start.
    EXPECT_THROW(wait(2), std::runtime_error);
}

TEST_F(Routines, DelayedCallsIgnoreHidingAndEndWithTheObject) {
    ticker.object().hide();
    ticker.callEvery<&Ticker::Tick>(0.5F, 0.25F);
    ticker.callAfter(1.5F, [&] { ticker.ticks += 100; });
    wait(1);
    // The calls came at 0.5, 0.75 and 1 s.
    EXPECT_EQ(ticker.ticks, 3);
    ticker.cancelCall<&Ticker::Tick>();
    wait(1);
    // With the ticking cancelled, the call at 1.5 s is the one left, and it adds 100.
    EXPECT_EQ(ticker.ticks, 103);

    ticker.callAfter(0.5F, [] { ADD_FAILURE(); });
    ticker.object().destroy();
    wait(1);
}

}  // namespace
