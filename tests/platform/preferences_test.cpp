/*
 * Checks that the preference store keeps exactly what was committed, and what it does when its
 * file is damaged, held by another, unwritable, cut short by a full disk or left by a killed
 * process. The tests open stores on one file in a temporary directory. Trouble at the start is
 * thrown as StorageError, while damage and failed writes are added to the notices, so tests of
 * sound files also check that this list stays empty.
 */
#include "platform/preferences.h"

#include "support/database_file.h"
#include "support/file_size_limit.h"
#include "support/temporary_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <bit>
#include <csignal>
#include <fstream>
#include <limits>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferenceFile : public testing::Test {
protected:
    // The stores opened in one test share the notices list, so it gathers reports across several
    // openings.
    Preferences open() { return {file, notices}; }

    static std::string bytesOf(const std::filesystem::path& path) {
        std::ifstream stream(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// A database that `sql` made, as another program would.
    std::string databaseMadeBy(const std::string& sql) const {
        const std::filesystem::path other = directory.path / "other.db";
        makeDatabase(other, sql);
        std::string bytes = bytesOf(other);
        std::filesystem::remove(other);
        return bytes;
    }

    TemporaryDirectory directory;
    std::filesystem::path file = directory.path / "preferences.db";
    Notices notices;
};

TEST_F(PreferenceFile, KeepsWhatWasCommittedExactlyAndNothingElse) {
    // The length is given because the text holds a zero byte, where a plain literal would end: 19
    // bytes up to the second part and 6 for the two Korean letters.
    const std::string awkward("a'; DROP TABLE x;\0 한글", 25);
    {
        Preferences prefs = open();
        prefs.setInt("int", std::numeric_limits<int>::min());
        prefs.setFloat("float", -0.0F);
        prefs.setString("text", awkward);
        prefs.setString("digits", "007");
        prefs.setInt("deleted", 1);
        prefs.commit();
        // The key is already in the file by now, so this checks that a deletion is written by the
        // next commit too.
        prefs.deleteKey("deleted");
        prefs.commit();
        prefs.setInt("uncommitted", 1);
    }
    const Preferences prefs = open();
    EXPECT_EQ(prefs.getInt("int"), std::numeric_limits<int>::min());
    // Minus zero equals zero when compared as a float, so the bits are compared to see that the
    // sign was kept.
    EXPECT_EQ(std::bit_cast<int>(prefs.getFloat("float", 1)), std::bit_cast<int>(-0.0F));
    EXPECT_EQ(prefs.getString("text"), awkward);
    EXPECT_EQ(prefs.getString("digits"), "007");
    EXPECT_EQ(prefs.getInt("digits", -1), -1) << "another type reads as the fallback";
    EXPECT_FALSE(prefs.hasKey("deleted"));
    EXPECT_FALSE(prefs.hasKey("uncommitted"));
    EXPECT_TRUE(notices.empty());
}

TEST_F(PreferenceFile, ADamagedFileIsSetAsideUntouchedAndReported) {
    {
        Preferences prefs = open();
        // Enough entries to make the file reach well past the bytes that are overwritten below.
        for (int i = 0; i < 2000; ++i) prefs.setInt("key" + std::to_string(i), i);
        prefs.commit();
    }
    const std::string sound = bytesOf(file);
    const std::string ours =
        "CREATE TABLE preference (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;";
    const std::string damaged[] = {
        "this is no database, though it is long enough to be taken for one",
        sound.substr(0, sound.size() / 2),
        std::string(sound).replace(8192, 4096, 4096, 'x'),
        "",
        databaseMadeBy("CREATE TABLE preference (key TEXT, type INTEGER NOT NULL, value NOT NULL);"
                       "INSERT INTO preference VALUES ('key1', 0, 1)"),
        databaseMadeBy("CREATE TABLE contact (name TEXT PRIMARY KEY, phone TEXT)"),
        databaseMadeBy(ours + "CREATE TABLE contact (name TEXT PRIMARY KEY)"),
        databaseMadeBy(ours + "CREATE TRIGGER forget AFTER INSERT ON preference BEGIN DELETE FROM preference; END"),
    };
    for (const std::string& bytes : damaged) {
        std::ofstream(file, std::ios::binary) << bytes;
        // The store is a temporary that closes at the end of this statement, which frees the file
        // for the next round.
        EXPECT_TRUE(open().all().empty());
    }
    ASSERT_EQ(notices.size(), std::size(damaged));
    for (std::size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i].kind, Notice::Kind::SaveDamaged);
        // Compared with == so that a failure prints the file's path instead of its bytes.
        EXPECT_TRUE(bytesOf(notices[i].file) == damaged[i]) << notices[i].file;
    }
}

TEST_F(PreferenceFile, AFileOfTheGamesOwnMakeIsTakenHoweverItsTableWasWritten) {
    // Case and spacing differ from the store's own statement, and the name starts with a capital.
    // The table must be judged by its structure, not by its text.
    std::ofstream(file, std::ios::binary) << databaseMadeBy(
        "create table Preference(key text primary key,type integer not null,value not null)without rowid;"
        "insert into Preference values('coin',0,5)");
    EXPECT_EQ(open().getInt("coin"), 5);
    EXPECT_TRUE(notices.empty());
}

TEST_F(PreferenceFile, AFileThatIsHeldOrUnwritableSaysSoAndIsLeftAlone) {
    // Has to stay alive, since it is what holds the file during the second opening.
    const Preferences first = open();
    EXPECT_THAT([&] { open(); }, ThrowsMessage<StorageError>(HasSubstr("Another running copy")));

    // The path now leads through a regular file, where no folder can be made whatever rights the
    // user has.
    file = file / "below-a-file" / "preferences.db";
    EXPECT_THAT([&] { open(); }, ThrowsMessage<StorageError>(HasSubstr("cannot be written")));
    EXPECT_TRUE(notices.empty());
}

TEST_F(PreferenceFile, AFullDiskIsReportedOnceAndTheWritesFollowWhenThereIsRoom) {
    {
        Preferences prefs = open();
        prefs.setInt("coin", 5);

        {
            // Unless the store saw to it, going past the limit would end the process.
            const FileSizeLimit full(0);
            prefs.commit();
            // The second failed commit must not add a second notice. The value stays pending until
            // the commit after the limit is lifted.
            prefs.commit();
        }
        prefs.commit();
    }
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Notice::Kind::SaveNotWritten);
    EXPECT_EQ(open().getInt("coin"), 5);
}

TEST_F(PreferenceFile, AFullDiskStopsTheStartAndLeavesNoFileToBeTakenForDamaged) {
    {
        const FileSizeLimit full(0);
        EXPECT_THAT([&] { open(); }, ThrowsMessage<StorageError>(HasSubstr("cannot be written")));
    }
    // An empty file left here would be reported as damaged at the next start, as the list of
    // damaged files above shows.
    EXPECT_TRUE(std::filesystem::is_empty(directory.path));
    open();
    EXPECT_TRUE(notices.empty());
}

TEST_F(PreferenceFile, AKilledProcessLeavesOnlyWholeFrames) {
    constexpr int keys = 200;
    for (int round = 0; round < 5; ++round) {
        int committed[2];
        ASSERT_EQ(pipe(committed), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Preferences prefs = open();
            for (int frame = 1;; ++frame) {
                for (int key = 0; key < keys; ++key) prefs.setInt(std::to_string(key), frame);
                prefs.commit();
                // Closing the pipe tells the parent that the first frame is committed. Nothing is
                // ever written to it.
                if (frame == 1) close(committed[1]);
            }
        }
        // The parent's copy of the writing end has to go as well, or the read below would never
        // see the end of the pipe.
        close(committed[1]);
        char unused = 0;
        EXPECT_EQ(read(committed[0], &unused, 1), 0);
        close(committed[0]);
        // Rounds wait 0 to 6.8 milliseconds, so that the kill falls at different points of a
        // commit.
        usleep(static_cast<useconds_t>(1700 * round));
        kill(writer, SIGKILL);
        // Once the writer is reaped, its hold on the file is gone and the store can be opened
        // here.
        waitpid(writer, nullptr, 0);

        const Preferences prefs = open();
        EXPECT_GT(prefs.getInt("0"), 0);
        // A frame gives the 200 keys one number, so two different numbers would mean that half a
        // commit was kept.
        for (int key = 1; key < keys; ++key) ASSERT_EQ(prefs.getInt(std::to_string(key)), prefs.getInt("0"));
    }
    EXPECT_TRUE(notices.empty());
}

}  // namespace
}  // namespace platform
