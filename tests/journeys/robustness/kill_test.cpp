#include "daily/daily_reward.h"
#include "daily/time_reward.h"
#include "driver/flight.h"
#include "driver/monkey/invariants.h"
#include "driver/monkey/monkey.h"
#include "support/journey.h"
#include "support/temporary_directory.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <csignal>

namespace {

constexpr int coinsForAGem = 100;

/// Seconds of play time and of recharge that a kill may take with it.
constexpr int secondsThatMayBeLost = 30;

/// What the doomed process has got done, in memory that it shares with the test.
struct Progress {
    std::atomic<bool> playing = false;
    std::atomic<int> medalsEarned = 0;
    /// As they stood after the last finished frame.
    std::atomic<int> playTime = 0;
    std::atomic<std::int64_t> secondsOnTheClock = 0;
};

std::int64_t secondsOnTheClock(DateTime moment) {
    return static_cast<std::int64_t>((moment - DateTime(2025, 1, 1)).totalSeconds());
}

void finishFrame(driver::Game& game, Progress& progress) {
    game.step();
    progress.playTime = GM->object().get<TimeReward>().Num_PlayTime;
    progress.secondsOnTheClock = secondsOnTheClock(now());
}

/// Every frame changes gems for coins or back, which leaves the worth as it is, and earns a medal.
[[noreturn]] void trade(driver::Game& game, driver::Dice& dice, Progress& progress) {
    for (progress.playing = true;; ++progress.medalsEarned) {
        const int gems = dice.between(-GM->NUM_coin / coinsForAGem, GM->NUM_gem);
        GM->GemSpend(gems);
        GM->CoinEarned(gems * coinsForAGem);
        GM->MedalEarned(1);
        finishFrame(game, progress);
    }
}

/// Where nothing is touched, a frame takes so little time that minutes of play pass before the kill.
[[noreturn]] void idle(driver::Game& game, Progress& progress) {
    for (progress.playing = true;;) finishFrame(game, progress);
}

[[noreturn]] void playAtRandom(driver::Game& game, int seed, Progress& progress) {
    driver::Coverage coverage;
    driver::Monkey monkey(game, seed, coverage);
    for (progress.playing = true;;) {
        // The save that it plays on depends on timing, so a finding here could not be repeated. Those are for the
        // seeded monkeys to make.
        try {
            monkey.act();
        } catch (const driver::Failure&) {
            game.quit();
        }
    }
}

/// Four of these make three hundred kills.
class KilledGame : public testing::TestWithParam<int> {
protected:
    struct Wallet {
        int worth;
        int medals;
        int playTime;
        /// When the game was last known to run.
        std::int64_t leftAt;
    };

    ~KilledGame() override { munmap(shared, sizeof(Progress)); }

    Wallet openSave() const {
        const platform::Platform phone(options);
        EXPECT_TRUE(phone.notices.empty()) << "a file was found damaged";
        EXPECT_NO_THROW(driver::checkSavedValues(phone.prefs));
        const auto leftAt = DateTime::parseExact(Prefs::GetString("Energy_chargingTime"), DailyReward::timePattern);
        return {Prefs::GetInt("coin") + Prefs::GetInt("gem") * coinsForAGem, Prefs::GetInt("medal"),
                Prefs::GetInt("PlayTime"), leftAt ? secondsOnTheClock(*leftAt) : 0};
    }

    TemporaryDirectory directory;
    platform::Options options{.directory = directory.path};
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
};

TEST_P(KilledGame, LeavesASoundSaveWithEveryFinishedFrameInIt) {
    driver::Dice dice(GetParam());
    driver::Game(Save::Middle, options).boot();
    Wallet before = openSave();

    for (int round = 0; round < 75; ++round) {
        SCOPED_TRACE(round);
        enum class Kind { Trading, PlayingAtRandom, Idling };
        const auto kind = static_cast<Kind>(round % 3);
        auto& progress = *new (shared) Progress;
        const pid_t doomed = fork();
        ASSERT_GE(doomed, 0);
        if (doomed == 0) {
            [&]() noexcept {
                driver::Game game(Save::Fresh, options);
                game.boot();
                if (kind == Kind::Trading) trade(game, dice, progress);
                if (kind == Kind::Idling) idle(game, progress);
                playAtRandom(game, GetParam() * 100 + round, progress);
            }();
        }

        // Every fifth dies while it opens the save and starts.
        int status = 0;
        while (round % 5 != 4 && !progress.playing) {
            ASSERT_EQ(waitpid(doomed, &status, WNOHANG), 0) << "it did not start";
            usleep(1000);
        }
        usleep(dice.between(0, dice.oneOf({5000, 100'000})));
        kill(doomed, SIGKILL);
        waitpid(doomed, &status, 0);
        ASSERT_EQ(WTERMSIG(status), SIGKILL) << "it ended by itself";

        const Wallet after = openSave();
        if (kind == Kind::Trading) {
            EXPECT_EQ(after.worth, before.worth);
            EXPECT_THAT(after.medals - before.medals - progress.medalsEarned, testing::AnyOf(0, 1));
        }
        // Random play may pause, quit or move the calendar, which leaves the clocks nothing to compare with.
        if (kind != Kind::PlayingAtRandom && progress.playing) {
            EXPECT_GE(after.playTime, progress.playTime - secondsThatMayBeLost);
            EXPECT_GE(after.leftAt, progress.secondsOnTheClock - secondsThatMayBeLost);
        }
        before = after;
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledGame, testing::Range(1, 5));

/// Where the game is when the kill comes: "lobby", "flight" or "pause menu", where the game's own time stands still.
class KilledAnywhere : public Journey, public testing::WithParamInterface<std::string> {};

TEST_P(KilledAnywhere, LosesHalfAMinuteOfPlayTimeAndOfRechargeAtMost) {
    if (GetParam() == "lobby") {
        game.boot();
    } else {
        driver::fly(game, {.levelObject = [](Object& /*emptySky*/) {}});
        if (GetParam() == "pause menu") game.wait(3).back();
    }
    game.wait(100);

    // The save as it stands is what a kill would leave.
    const int playTime = manager<TimeReward>().Num_PlayTime;
    EXPECT_GE(playTime, 95);
    EXPECT_GE(game.savedInt("PlayTime"), playTime - secondsThatMayBeLost);
    const auto leftAt = DateTime::parseExact(game.savedString("Energy_chargingTime"), DailyReward::timePattern);
    ASSERT_TRUE(leftAt);
    EXPECT_LE((now() - *leftAt).totalSeconds(), secondsThatMayBeLost);
}

INSTANTIATE_TEST_SUITE_P(, KilledAnywhere, testing::Values("lobby", "flight", "pause menu"));

}  // namespace
