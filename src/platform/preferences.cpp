/*
 * Keeps the preferences in a map that the constructor fills from an SQLite table, so reads never
 * touch the disk. With a database open, a change also puts its key in `changed_`, and a commit
 * replays just those keys: one still in the map is written, one gone from it is deleted. An empty
 * path opens no database, so nothing is recorded and a commit returns at once.
 */
#include "platform/preferences.h"

#include "platform/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <bit>

namespace platform {
namespace {

// `type` is the value's position in Preferences::Value. A float is stored as its bits, which keeps every one of them.
constexpr const char* preferenceSchema = R"(
    CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID)";

Preferences::Value storedValue(int type, const SQLite::Column& value) {
    if (type == 0) return value.getInt();
    if (type == 1) return std::bit_cast<float>(value.getInt());
    return value.getString();
}

int storedForm(int value) { return value; }
int storedForm(float value) { return std::bit_cast<int>(value); }
const std::string& storedForm(const std::string& value) { return value; }

}  // namespace

Preferences::Preferences(std::filesystem::path path, Notices& noticeList)
    : file_(std::move(path)), notices_(noticeList) {
    if (file_.empty()) return;
    database_ = openDatabase(file_, preferenceSchema, notices_);
    SQLite::Statement rows(*database_, "SELECT key, type, value FROM preference");
    while (rows.executeStep()) {
        values_.emplace(rows.getColumn(0).getString(), storedValue(rows.getColumn(1).getInt(), rows.getColumn(2)));
    }
}

Preferences::~Preferences() = default;

void Preferences::set(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    if (database_) changed_.insert(key);
}

void Preferences::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0 && database_) changed_.insert(key);
}

// Each key is copied first, because deleteKey erases the element that holds it and then still
// needs it for `changed_`.
void Preferences::deleteAll() {
    while (!values_.empty()) deleteKey(std::string(values_.begin()->first));
}

void Preferences::commit() {
    if (changed_.empty()) return;
    try {
        writeChanges();
        // Reached only once the transaction is through. If writeChanges throws, the keys stay and
        // the next commit writes their values of that time.
        changed_.clear();
        lastCommitFailed_ = false;
    } catch (const std::exception&) {
        if (!lastCommitFailed_) notices_.push_back({Notice::Kind::SaveNotWritten, file_});
        lastCommitFailed_ = true;
    }
}

void Preferences::writeChanges() {
    SQLite::Transaction transaction(*database_);
    SQLite::Statement put(*database_, "INSERT OR REPLACE INTO preference VALUES (?, ?, ?)");
    SQLite::Statement remove(*database_, "DELETE FROM preference WHERE key = ?");
    for (const std::string& key : changed_) {
        const auto found = values_.find(key);
        SQLite::Statement& statement = found == values_.end() ? remove : put;
        statement.bind(1, key);
        if (found != values_.end()) {
            // For 1.0F this stores type 1 and value 1065353216, the float's bits, which
            // storedValue turns back.
            put.bind(2, static_cast<int>(found->second.index()));
            std::visit([&](const auto& value) { put.bind(3, storedForm(value)); }, found->second);
        }
        statement.exec();
        // A statement must be reset before it can be bound for the next key.
        statement.reset();
    }
    transaction.commit();
}

}  // namespace platform
