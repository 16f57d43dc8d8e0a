#include "platform/preferences.h"

#include "platform/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <bit>

namespace platform {
namespace {

// `type` is the value's position in Preferences::Value. A float is stored as
// its bits, which keeps every one of them.
constexpr const char* preferenceSchema = R"(
    CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID;
    SELECT key, type, value FROM preference LIMIT 0)";

Preferences::Value storedValue(int type, const SQLite::Column& value) {
    if (type == 0) return value.getInt();
    if (type == 1) return std::bit_cast<float>(value.getInt());
    return value.getString();
}

int storedForm(int value) { return value; }
int storedForm(float value) { return std::bit_cast<int>(value); }
const std::string& storedForm(const std::string& value) { return value; }

}  // namespace

Preferences::Preferences(std::filesystem::path path, Notices& noticeList) : file(std::move(path)), notices(noticeList) {
    if (file.empty()) return;
    database = openDatabase(file, preferenceSchema, notices);
    SQLite::Statement rows(*database, "SELECT key, type, value FROM preference");
    while (rows.executeStep()) {
        values.emplace(rows.getColumn(0).getString(), storedValue(rows.getColumn(1).getInt(), rows.getColumn(2)));
    }
}

Preferences::~Preferences() = default;

void Preferences::set(const std::string& key, Value value) {
    values.insert_or_assign(key, std::move(value));
    if (database) changed.insert(key);
}

void Preferences::deleteKey(const std::string& key) {
    if (values.erase(key) > 0 && database) changed.insert(key);
}

void Preferences::deleteAll() {
    while (!values.empty()) deleteKey(std::string(values.begin()->first));
}

void Preferences::commit() {
    if (changed.empty()) return;
    try {
        writeChanges();
        changed.clear();
        lastCommitFailed = false;
    } catch (const SQLite::Exception&) {
        if (!lastCommitFailed) notices.push_back({Notice::Kind::SaveNotWritten, file});
        lastCommitFailed = true;
    }
}

void Preferences::writeChanges() {
    SQLite::Transaction transaction(*database);
    SQLite::Statement put(*database, "INSERT OR REPLACE INTO preference VALUES (?, ?, ?)");
    SQLite::Statement remove(*database, "DELETE FROM preference WHERE key = ?");
    for (const std::string& key : changed) {
        const auto found = values.find(key);
        SQLite::Statement& statement = found == values.end() ? remove : put;
        statement.bind(1, key);
        if (found != values.end()) {
            put.bind(2, static_cast<int>(found->second.index()));
            std::visit([&](const auto& value) { put.bind(3, storedForm(value)); }, found->second);
        }
        statement.exec();
        statement.reset();
    }
    transaction.commit();
}

}  // namespace platform
