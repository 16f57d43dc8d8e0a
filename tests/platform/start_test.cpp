/*
 * Starts the built game as separate processes and checks how copies share one save folder and how
 * a start that cannot have its saves ends. Copy spawns the program with its own data home, sends
 * its standard error and frame log to files there, and keeps the exit status once it has been
 * collected. The tests poll ended() and playing() through within(), since nothing tells them when
 * the other process gets that far.
 */
#include "support/temporary_directory.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::HasSubstr;

/// The game itself, started as a player starts it, on a video driver that shows nothing.
class Copy {
public:
    Copy(const fs::path& dataHome, const std::string& name)
        : said_(dataHome / (name + ".said")), frames_(dataHome / (name + ".frames")) {
        std::vector<std::string> settings = {"XDG_DATA_HOME=" + dataHome.string(), "SDL_VIDEODRIVER=offscreen",
                                             "SDL_AUDIODRIVER=dummy", "VANTRELL_FRAME_LOG=" + frames_.string()};
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view setting = *variable;
            const bool overridden = std::ranges::any_of(settings, [&](const std::string& ours) {
                // Names are compared with their equals sign, so XDG_DATA_HOME=/a is dropped in
                // favour of the setting above, but a longer name with the same beginning is kept.
                return setting.substr(0, setting.find('=') + 1) == ours.substr(0, ours.find('=') + 1);
            });
            if (!overridden) settings.emplace_back(setting);
        }
        std::vector<char*> environment;
        // These pointers lead into the strings of settings, which must not change from here until
        // the spawn.
        for (std::string& setting : settings) environment.push_back(setting.data());
        environment.push_back(nullptr);

        posix_spawn_file_actions_t outputs;
        posix_spawn_file_actions_init(&outputs);
        posix_spawn_file_actions_addopen(&outputs, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&outputs, STDERR_FILENO, said_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The game is expected in the same folder as this test program.
        const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "vantrell";
        char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
        if (posix_spawn(&pid_, program.c_str(), &outputs, nullptr, arguments, environment.data()) != 0) {
            ADD_FAILURE() << "cannot start " << program;
            // Marks the copy as ended. Otherwise the destructor would call kill with pid 0, which
            // signals the whole process group of the test.
            status_ = 0;
        }
        posix_spawn_file_actions_destroy(&outputs);
    }

    ~Copy() {
        if (!ended()) kill(pid_, SIGKILL);
        // Also collects the killed process, so that none stays behind as a zombie.
        result();
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    bool ended() {
        // A process can be collected only once, so its status is kept and later calls do not wait
        // for it again.
        if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_.has_value();
    }

    /// Waits for its end. Its exit code, or minus the signal that ended it.
    int result() {
        for (int status = 0; !status_;) {
            // A wait that a signal interrupted is repeated.
            if (waitpid(pid_, &status, 0) == pid_ || errno != EINTR) status_ = status;
        }
        return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -WTERMSIG(*status_);
    }

    /// Its standard error.
    std::string said() const {
        std::ifstream stream(said_);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Whether its window has shown a picture: the frame log has a line for each after its heading.
    bool playing() const {
        std::ifstream stream(frames_);
        // As long as the game has not created the log, the stream reads as empty and the count is
        // 0.
        return std::count(std::istreambuf_iterator<char>(stream), {}, '\n') >= 2;
    }

    /// As a desktop asks a program to close.
    int close() {
        // A collected pid may already belong to another process, so the signal goes only to a copy
        // that still runs.
        if (!ended()) kill(pid_, SIGTERM);
        return result();
    }

private:
    fs::path said_;
    fs::path frames_;
    pid_t pid_ = 0;
    std::optional<int> status_;
};

bool within(std::chrono::seconds limit, const std::function<bool()>& done) {
    // The condition is asked before the clock, so one that already holds succeeds whatever the
    // limit.
    for (const auto end = std::chrono::steady_clock::now() + limit; !done();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

TEST(Program, OfTwoCopiesStartedAtOnceExactlyOneRunsAndTheOtherSaysSo) {
    // Which copy wins is a race, so it is run many times, with a new folder for each attempt.
    for (int attempt = 0; attempt < 30; ++attempt) {
        SCOPED_TRACE(attempt);
        const TemporaryDirectory home;
        Copy first(home.path, "first");
        Copy second(home.path, "second");
        ASSERT_TRUE(within(60s, [&] { return first.ended() || second.ended(); })) << "neither was turned away";
        // If both copies ended, the first is taken as turned away and the check that the other
        // still runs fails below.
        Copy& turnedAway = first.ended() ? first : second;
        Copy& running = first.ended() ? second : first;
        EXPECT_EQ(turnedAway.result(), EXIT_FAILURE);
        EXPECT_THAT(turnedAway.said(), HasSubstr("Another running copy of the game"));

        ASSERT_TRUE(within(60s, [&] { return running.playing() || running.ended(); }));
        ASSERT_FALSE(running.ended()) << running.said();
        EXPECT_EQ(running.close(), EXIT_SUCCESS) << running.said();
    }
}

TEST(Program, RefusesSavesThatItCannotHaveInOneLineAndFails) {
    const struct {
        const char* name;
        // Left empty for the case in which an earlier copy, not a spoilt folder, is the obstacle.
        std::function<void(const fs::path& folder)> spoil;
        const char* words;
    } cases[] = {
        {"a copy already running", {}, "Another running copy of the game is using the save files in "},
        {"a folder where the save file goes", [](auto& folder) { fs::create_directories(folder / "preferences.db"); },
         "preferences.db cannot be written: "},
        {"a file where the folder goes", [](auto& folder) { std::ofstream{folder}; },
         "The save files cannot be kept in "},
    };
    for (const auto& [name, spoil, words] : cases) {
        SCOPED_TRACE(name);
        const TemporaryDirectory home;
        std::optional<Copy> earlier;
        if (spoil) {
            // The data home is home.path, and the game keeps its saves in this folder below it.
            spoil(home.path / "vantrell");
        } else {
            earlier.emplace(home.path, "earlier");
            // The earlier copy must hold the files before the next one starts, or the two could
            // change roles.
            ASSERT_TRUE(within(60s, [&] { return earlier->playing() || earlier->ended(); }));
        }
        Copy copy(home.path, "copy");
        ASSERT_TRUE(within(60s, [&] { return copy.ended(); })) << "it did not stop";
        EXPECT_EQ(copy.result(), EXIT_FAILURE);
        // The expression has to match the whole output, so a second line or a missing full stop
        // fails.
        EXPECT_THAT(copy.said(), testing::MatchesRegex("Vantrell: [^\n]+\\.\n"));
        EXPECT_THAT(copy.said(), HasSubstr(words));
        EXPECT_FALSE(copy.playing());
        if (earlier) {
            EXPECT_EQ(earlier->close(), EXIT_SUCCESS) << "the first copy went on";
        }
    }
}

}  // namespace
