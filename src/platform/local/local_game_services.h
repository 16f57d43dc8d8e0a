#pragma once

#include "platform/device.h"
#include "platform/game_services.h"
#include "platform/mailbox.h"
#include "platform/notices.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace platform {

/// One local profile with its saved games, scores and achievements. They have a file of their own, so that a cloud copy
/// outlives a wiped save. Like a real service it answers nothing but failures while the device is offline.
class LocalGameServices final : public GameServices {
public:
    /// An empty path keeps everything in memory. Throws StorageError.
    LocalGameServices(const std::filesystem::path& file, const Device& device, Mailbox& mailbox, Notices& notices);
    ~LocalGameServices() override;

    /// The requests that are made to fail.
    struct Faults {
        bool signIn = false;
        bool open = false;
        bool read = false;
        bool commit = false;
        bool scores = false;
    } failing;

    /// Whether the achievements list is on the screen. Its view clears this to close it.
    bool achievementsShown = false;

    void signIn(SignInMode mode, Completion done) override;
    void signOut() override;
    bool signedIn() const override { return authenticated_; }
    std::string userName() const override;
    std::string serverAuthCode() const override;

    void openSavedGame(const std::string& name, std::function<void(RequestStatus, SavedGame)> done) override;
    void readSavedGame(const SavedGame& game, std::function<void(RequestStatus, std::string)> done) override;
    void commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& data,
                         std::function<void(RequestStatus)> done) override;

    void reportScore(std::int64_t value, const std::string& board, Completion done) override;
    void loadScores(const std::string& board, LeaderboardStart start, int rows,
                    std::function<void(std::vector<Score>)> done) override;
    void loadUsers(const std::vector<std::string>& ids, std::function<void(std::vector<UserProfile>)> done) override;

    void reportProgress(const std::string& achievement, double progress, Completion done) override;
    void showAchievements() override;

    bool isUnlocked(const std::string& achievement) const;
    std::string savedGameData(const std::string& name) const;
    void putSavedGame(const std::string& name, const std::string& data, const SavedGameUpdate& update = {});
    /// Enters somebody's score, keeping their best.
    void putScore(const std::string& board, const UserProfile& user, std::int64_t value);

    /// Forgets what does not outlive the process.
    void endSession();

private:
    RequestStatus attempt(bool madeToFail, const std::function<void()>& work) const;
    bool remembered() const;
    std::vector<Score> allScores(const std::string& board) const;

    const Device& device_;
    Mailbox& mailbox_;
    std::unique_ptr<SQLite::Database> database_;
    bool authenticated_ = false;
};

}  // namespace platform
