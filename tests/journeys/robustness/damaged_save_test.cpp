/*
 * Boots the game on save files that are damaged, foreign or unable to grow, and checks that it
 * stays playable and goes on saving. The first suite damages a booted save and lets a random
 * player loose on it. The others keep real database files in a temporary directory, which a second
 * game opens to show what the first one left there. Each game on that directory must therefore be
 * gone before the next one starts.
 */
#include "driver/monkey/monkey.h"
#include "driver/monkey/starting_save.h"
#include "support/database_file.h"
#include "support/file_size_limit.h"
#include "support/journey.h"
#include "support/temporary_directory.h"

#include <fstream>

namespace {

using driver::Damage;

class DamagedSave : public Journey, public testing::WithParamInterface<std::tuple<Damage, int>> {};

TEST_P(DamagedSave, BootsToAUsableLobby) {
    const auto [damage, rarity] = GetParam();
    // One number serves as the seed of the dice, the rarity of the damage and the seed of the
    // monkey, so a failing case can be run again with the same choices.
    driver::Dice dice(rarity);
    game.load(Save::Middle).boot().quit();
    damageSave(game, damage, rarity, dice);

    driver::Coverage coverage;
    driver::Monkey monkey(game.boot(), rarity, coverage);
    monkey.saveDamaged = true;
    monkey.goHome();
    for (int action = 0; action < 100; ++action) monkey.act();
    // A hundred random actions may end on whatever screen; the way home must still exist from
    // there.
    monkey.goHome();
}

INSTANTIATE_TEST_SUITE_P(, DamagedSave,
                         testing::Combine(testing::Values(Damage::Removed, Damage::Altered, Damage::Wild),
                                          testing::Values(1, 3, 10)));

/// A file in the save's place that the game did not make, or that was cut short.
struct ForeignFile {
    const char* name;
    /// What made it; with none it is empty.
    const char* sql;

    // GoogleTest finds this by argument lookup when it prints a parameter. Null SQL is replaced by
    // a word because streaming a null character pointer is undefined.
    friend void PrintTo(const ForeignFile& file, std::ostream* out) {
        *out << file.name << " made by " << (file.sql ? file.sql : "nothing");
    }
};

class SaveOnDisk : public testing::Test {
protected:
    // Binary mode keeps each byte as it is on disk. A file that cannot be opened reads as an empty
    // string.
    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    // Must stay above the options, whose initializer reads its path.
    TemporaryDirectory directory;
    platform::Options options{.directory = directory.path};
};

class ForeignSaveFile : public SaveOnDisk, public testing::WithParamInterface<ForeignFile> {};

TEST_P(ForeignSaveFile, IsSetAsideWithTheNoticeAndTheGameSavesAnew) {
    const auto [name, sql] = GetParam();
    // This temporary game ends at the semicolon, so it no longer runs when one of its files is
    // replaced.
    driver::Game(Save::Middle, options).boot();
    const std::filesystem::path file = directory.path / name;
    std::filesystem::remove(file);
    // Without SQL, a stream that is opened and dropped leaves a file of zero bytes. The cast gives
    // both arms the type void.
    sql ? makeDatabase(file, sql) : void(std::ofstream(file));
    const std::string found = bytesOf(file);

    int coins = 0;
    {
        driver::Game game(Save::Fresh, options);
        game.launch().waitFor("Notice/File", 5);
        EXPECT_EQ(game.text("Notice/File"), file.string() + ".damaged-1");
        game.tap("Notice/OK");
        driver::Coverage coverage;
        driver::Monkey(game, 1, coverage).goHome();
        game.gm().CoinEarned(1000);
        game.step();
        game.gm().CoinEarned(1000);
        // Read from the save and not from memory, since the next game is compared with it.
        coins = game.step().savedInt("coin");
    }
    EXPECT_TRUE(bytesOf(file.string() + ".damaged-1") == found) << "it was changed";
    // Not even booted: opening the files is enough to show that the notice does not come back.
    const driver::Game game(Save::Fresh, options);
    EXPECT_TRUE(game.phone.notices.empty());
    EXPECT_EQ(game.savedInt("coin"), coins);
}

INSTANTIATE_TEST_SUITE_P(, ForeignSaveFile,
                         testing::Values(ForeignFile{"preferences.db", nullptr},
                                         ForeignFile{"preferences.db",
                                                     "CREATE TABLE preference (key TEXT, type INTEGER, value);"
                                                     "INSERT INTO preference VALUES ('coin', 0, 1)"},
                                         ForeignFile{"services.db", nullptr},
                                         ForeignFile{"services.db", "CREATE TABLE user (id TEXT, name TEXT)"},
                                         ForeignFile{"services.db", "CREATE TABLE contact (name TEXT PRIMARY KEY)"}));

TEST_F(SaveOnDisk, AFileSizeLimitIsTakenLikeAFullDisk) {
    int coins = 0;
    {
        driver::Game game(Save::Middle, options);
        game.boot();
        {
            // Under `ulimit -f 1`, say.
            const FileSizeLimit limit(1024);
            game.gm().CoinEarned(1000);
            game.waitFor("Notice/File", 1);
            // The notice names the file itself here, with no ".damaged-1", because nothing is set
            // aside.
            EXPECT_EQ(game.text("Notice/File"), (directory.path / "preferences.db").string());
            game.tap("Notice/OK");
            game.gm().CoinEarned(1000);
            game.wait(1);
            EXPECT_FALSE(game.shown("Notice")) << "it said so twice";
            EXPECT_EQ(game.gm().GS, GameState::Lobby);
        }
        // The limit has ended with its scope, and these frames let the earlier earnings reach the
        // file.
        coins = game.wait(0.1F).savedInt("coin");
    }
    EXPECT_EQ(driver::Game(Save::Fresh, options).savedInt("coin"), coins);
}

}  // namespace
