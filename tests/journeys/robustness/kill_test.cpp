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

/// What the doomed process has got done, in memory that it shares with the test.
struct Progress {
    std::atomic<bool> playing = false;
    std::atomic<int> medalsEarned = 0;
};

/// Every frame changes gems for coins or back, which leaves the worth as it is, and earns a medal.
[[noreturn]] void trade(driver::Game& game, driver::Dice& dice, Progress& progress) {
    for (progress.playing = true;; ++progress.medalsEarned) {
        const int gems = dice.between(-GM->NUM_coin / coinsForAGem, GM->NUM_gem);
        GM->GemSpend(gems);
        GM->CoinEarned(gems * coinsForAGem);
        GM->MedalEarned(1);
        game.step();
    }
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

/// Four of these make two hundred kills.
class KilledGame : public testing::TestWithParam<int> {
protected:
    struct Wallet {
        int worth;
        int medals;
    };

    ~KilledGame() override { munmap(shared, sizeof(Progress)); }

    Wallet openSave() const {
        const platform::Platform phone(options);
        EXPECT_TRUE(phone.notices.empty()) << "a file was found damaged";
        EXPECT_NO_THROW(driver::checkSavedValues(phone.prefs));
        return {Prefs::GetInt("coin") + Prefs::GetInt("gem") * coinsForAGem, Prefs::GetInt("medal")};
    }

    TemporaryDirectory directory;
    platform::Options options{.directory = directory.path};
    void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
};

TEST_P(KilledGame, LeavesASoundSaveWithEveryFinishedFrameInIt) {
    driver::Dice dice(GetParam());
    driver::Game(Save::Middle, options).boot();
    Wallet before = openSave();

    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        const bool trading = round % 2 == 0;
        auto& progress = *new (shared) Progress;
        const pid_t doomed = fork();
        ASSERT_GE(doomed, 0);
        if (doomed == 0) {
            [&]() noexcept {
                driver::Game game(Save::Fresh, options);
                game.boot();
                trading ? trade(game, dice, progress) : playAtRandom(game, GetParam() * 100 + round, progress);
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
        if (trading) {
            EXPECT_EQ(after.worth, before.worth);
            EXPECT_THAT(after.medals - before.medals - progress.medalsEarned, testing::AnyOf(0, 1));
        }
        before = after;
    }
}

INSTANTIATE_TEST_SUITE_P(, KilledGame, testing::Range(1, 5));

}  // namespace
