/*
 * Acts as the online game service on top of a SQLite database. Requests for saved games, scores,
 * users and progress do their work immediately inside attempt, which checks sign-in, faults and
 * connection, and only their answers wait in the mailbox. Signing in is different: it is decided
 * at once but takes effect on delivery. The public helpers that read or put data directly skip
 * those checks, so they work while signed out or offline and let database exceptions through.
 */
#include "platform/local/local_game_services.h"

#include "platform/database.h"
#include "platform/md5.h"
#include "platform/settings.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <algorithm>

namespace platform {
namespace {

constexpr const char* localUserId = "local";

constexpr const char* servicesSchema = R"(
    CREATE TABLE IF NOT EXISTS remembered_user (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS user (id TEXT PRIMARY KEY, name TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS saved_game (name TEXT PRIMARY KEY, description TEXT, played_seconds INTEGER, data BLOB);
    CREATE TABLE IF NOT EXISTS score (board TEXT, user TEXT, value INTEGER NOT NULL, PRIMARY KEY (board, user));
    CREATE TABLE IF NOT EXISTS achievement (id TEXT PRIMARY KEY))";

/// Runs a statement and returns the first column of its first row, or nothing.
template <class... Values>
std::string runSql(SQLite::Database& database, const char* sql, const Values&... values) {
    // One step is enough to complete an insert or reach the first row. A missing row and an empty
    // value both come back as an empty string, so callers cannot tell them apart.
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement.executeStep() ? statement.getColumn(0).getString() : std::string();
}

}  // namespace

LocalGameServices::LocalGameServices(const std::filesystem::path& file, const Device& ownDevice, Mailbox& results,
                                     Notices& notices)
    : device_(ownDevice), mailbox_(results), database_(openDatabase(file, servicesSchema, notices)) {}

LocalGameServices::~LocalGameServices() = default;

/// Does the work of a request at once, if the player may make it.
RequestStatus LocalGameServices::attempt(bool madeToFail, const std::function<void()>& work) const {
    // Being signed out is reported ahead of any other trouble. Only SQLite exceptions become
    // Failed; others thrown by the work reach the caller.
    if (!authenticated_) return RequestStatus::NotSignedIn;
    if (madeToFail || !device_.internetReachable()) return RequestStatus::Failed;
    try {
        work();
        return RequestStatus::Success;
    } catch (const SQLite::Exception&) {
        return RequestStatus::Failed;
    }
}

bool LocalGameServices::remembered() const { return !runSql(*database_, "SELECT id FROM remembered_user").empty(); }

void LocalGameServices::signIn(SignInMode mode, Completion done) {
    // A silent sign-in needs the row left by an earlier one. Reading it cannot go through attempt,
    // which would refuse because nobody is signed in yet.
    const bool accepted =
        !failing.signIn && device_.internetReachable() && (mode == SignInMode::Interactive || remembered());
    // This uses post and not reply, since the state must change even when the handler is empty.
    // authenticated_ has to be set before attempt, which would otherwise refuse to store the user.
    // A refused sign-in does not sign out somebody already signed in.
    mailbox_.post([this, accepted, done = std::move(done)] {
        if (accepted) {
            authenticated_ = true;
            attempt(false,
                    [&] { runSql(*database_, "INSERT OR IGNORE INTO remembered_user VALUES (?)", localUserId); });
        }
        if (done) done(accepted);
    });
}

void LocalGameServices::signOut() {
    // Deleting the row makes the next silent sign-in fail, whereas endSession alone keeps it.
    // tryExec returns an error code instead of throwing, and signing out works offline.
    database_->tryExec("DELETE FROM remembered_user");
    endSession();
}

void LocalGameServices::endSession() {
    authenticated_ = false;
    achievementsShown = false;
}

std::string LocalGameServices::userName() const { return authenticated_ ? settings::playerName : ""; }

std::string LocalGameServices::serverAuthCode() const { return authenticated_ ? md5(localUserId) : ""; }

void LocalGameServices::openSavedGame(const std::string& name, std::function<void(RequestStatus, SavedGame)> done) {
    // The empty work leaves just the checks of attempt. A name that was never saved opens too, and
    // reading it succeeds with empty data.
    mailbox_.reply(std::move(done), attempt(failing.open, [] {}), SavedGame{name});
}

void LocalGameServices::readSavedGame(const SavedGame& game, std::function<void(RequestStatus, std::string)> done) {
    std::string data;
    // The status is taken in a statement of its own because arguments are evaluated in no fixed
    // order: inside the reply call, data could be copied before it was filled.
    const RequestStatus status = attempt(failing.read, [&] { data = savedGameData(game.name); });
    mailbox_.reply(std::move(done), status, data);
}

void LocalGameServices::commitSavedGame(const SavedGame& game, const SavedGameUpdate& update, const std::string& data,
                                        std::function<void(RequestStatus)> done) {
    mailbox_.reply(std::move(done), attempt(failing.commit, [&] { putSavedGame(game.name, data, update); }));
}

std::string LocalGameServices::savedGameData(const std::string& name) const {
    return runSql(*database_, "SELECT data FROM saved_game WHERE name = ?", name);
}

void LocalGameServices::putSavedGame(const std::string& name, const std::string& data, const SavedGameUpdate& update) {
    // The cast stores the string's bytes as a blob rather than text. An existing game of that name
    // is replaced as a whole.
    runSql(*database_, "INSERT OR REPLACE INTO saved_game VALUES (?, ?, ?, CAST(? AS BLOB))", name, update.description,
           std::int64_t{update.playedTime.count()}, data);
}

void LocalGameServices::reportScore(std::int64_t value, const std::string& board, Completion done) {
    const RequestStatus status = attempt(failing.scores, [&] { putScore(board, {localUserId, userName()}, value); });
    mailbox_.reply(std::move(done), status == RequestStatus::Success);
}

void LocalGameServices::putScore(const std::string& board, const UserProfile& user, std::int64_t value) {
    runSql(*database_, "INSERT OR REPLACE INTO user VALUES (?, ?)", user.id, user.userName);
    // Here value is the stored score and excluded.value the new one: with 120 stored, a report of
    // 90 leaves 120. The user's name, by contrast, is overwritten each time.
    runSql(*database_,
           "INSERT INTO score VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET value = "
           "max(value, excluded.value)",
           board, user.id, value);
}

std::vector<Score> LocalGameServices::allScores(const std::string& board) const {
    // Equal scores share a rank and leave a gap after it: 90, 70, 70, 50 rank 1, 2, 2, 4. Among
    // equals the lower rowid comes first, and improving a score keeps its rowid.
    SQLite::Statement rows(*database_,
                           "SELECT user, value, rank() OVER (ORDER BY value DESC) FROM score "
                           "WHERE board = ? ORDER BY value DESC, rowid");
    rows.bind(1, board);
    std::vector<Score> scores;
    while (rows.executeStep()) {
        scores.push_back({rows.getColumn(0).getString(), rows.getColumn(1).getInt64(), rows.getColumn(2).getInt()});
    }
    return scores;
}

void LocalGameServices::loadScores(const std::string& board, LeaderboardStart start, int rows,
                                   std::function<void(std::vector<Score>)> done) {
    std::vector<Score> scores;
    attempt(failing.scores, [&] { scores = allScores(board); });

    const auto own = std::ranges::find(scores, localUserId, &Score::userId);
    // Drops the rows above a window that has the player in its middle. With rows 5 and the player
    // at index 7, the first 5 go and indices 5 to 9 remain; at index 1 nothing is dropped. A
    // player near the end gets fewer rows, and one without a score gets the top. Ranks were
    // computed over the whole board, so they survive the cut.
    if (start == LeaderboardStart::PlayerCentered && own != scores.end()) {
        scores.erase(scores.begin(), own - std::min<std::ptrdiff_t>(own - scores.begin(), rows / 2));
    }
    if (std::ssize(scores) > rows) scores.resize(static_cast<std::size_t>(rows));
    mailbox_.reply(std::move(done), scores);
}

void LocalGameServices::loadUsers(const std::vector<std::string>& ids,
                                  std::function<void(std::vector<UserProfile>)> done) {
    std::vector<UserProfile> profiles;
    attempt(failing.scores, [&] {
        for (const std::string& id : ids) {
            // An unknown id still gets a profile, with an empty name, so the order of the ids is
            // kept.
            profiles.push_back({id, runSql(*database_, "SELECT name FROM user WHERE id = ?", id)});
        }
    });
    mailbox_.reply(std::move(done), profiles);
}

void LocalGameServices::reportProgress(const std::string& achievement, double progress, Completion done) {
    const RequestStatus status = attempt(false, [&] {
        // Partial progress succeeds without being stored.
        if (progress >= 100) runSql(*database_, "INSERT OR IGNORE INTO achievement VALUES (?)", achievement);
    });
    mailbox_.reply(std::move(done), status == RequestStatus::Success);
}

bool LocalGameServices::isUnlocked(const std::string& achievement) const {
    return !runSql(*database_, "SELECT id FROM achievement WHERE id = ?", achievement).empty();
}

void LocalGameServices::showAchievements() {
    if (authenticated_) mailbox_.post([this] { achievementsShown = true; });
}

}  // namespace platform
