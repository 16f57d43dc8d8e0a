#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

/// Receives whether a request succeeded. It may be left empty.
using Completion = std::function<void(bool succeeded)>;

enum class SignInMode { Silent, Interactive };

enum class RequestStatus { Success, NotSignedIn, Failed };

/// An opened saved game.
struct SavedGame {
    std::string name;
};

struct SavedGameUpdate {
    std::string description;
    std::chrono::seconds playedTime{};
};

enum class LeaderboardStart { TopScores, PlayerCentered };

struct Score {
    std::string userId;
    std::int64_t value = 0;
    int rank = 0;
};

struct UserProfile {
    std::string id;
    std::string userName;
};

/// Sign-in, saved games, leaderboards and achievements. Every result arrives on a later step.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void signIn(SignInMode mode, Completion done) = 0;
    virtual void signOut() = 0;
    virtual bool signedIn() const = 0;
    virtual std::string userName() const = 0;
    /// A secret that proves the sign-in to the authentication service. Never log
    /// it.
    virtual std::string serverAuthCode() const = 0;

    virtual void openSavedGame(const std::string& name, std::function<void(RequestStatus, SavedGame)> done) = 0;
    /// A game that was never saved reads as empty.
    virtual void readSavedGame(const SavedGame& game, std::function<void(RequestStatus, std::string data)> done) = 0;
    virtual void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& data,
                                 std::function<void(RequestStatus)> done) = 0;

    virtual void reportScore(std::int64_t value, const std::string& board, Completion done) = 0;
    /// Public, all-time scores, best first. A failed query gives none.
    virtual void loadScores(const std::string& board, LeaderboardStart start, int rows,
                            std::function<void(std::vector<Score>)> done) = 0;
    /// The profiles come in the order asked for.
    virtual void loadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) = 0;

    /// A progress of 100 unlocks the achievement.
    virtual void reportProgress(const std::string& achievement, double progress, Completion done) = 0;
    /// Does nothing while signed out.
    virtual void showAchievements() = 0;
};

}  // namespace platform
