#include "platform/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<SQLite::Database> openChecked(const std::string& name, const char* schema) {
    auto database = std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Closing would otherwise fold the journal into a file that may turn out to be damaged.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database->exec(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; "
        "PRAGMA synchronous = NORMAL");
    if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw SQLite::Exception("failed its check", SQLITE_CORRUPT);
    }
    database->exec(schema);
    database->exec("PRAGMA user_version = 1");  // A write: it takes the lock and
                                                // finds a read-only file now.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return database;
}

bool meansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

fs::path setAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside);
    const fs::path journal = file.string() + "-wal";
    if (fs::exists(journal)) fs::rename(journal, aside.string() + "-wal");
    return aside;
}

StorageError cannotWrite(const fs::path& file, const std::string& reason) {
    return StorageError(fmt::format("The save file {} cannot be written: {}.", file.string(), reason));
}

}  // namespace

std::unique_ptr<SQLite::Database> openDatabase(const fs::path& file, const char* schema, Notices& notices) {
    if (file.empty()) return openChecked(":memory:", schema);
    try {
        fs::create_directories(file.parent_path());
        // SQLite would call a read-only file an input/output error.
        if (fs::exists(file) && access(file.c_str(), W_OK) != 0) throw cannotWrite(file, std::strerror(errno));
        try {
            return openChecked(file, schema);
        } catch (const SQLite::Exception& error) {
            if (!meansDamage(error)) throw;
        }
        notices.push_back({Notice::Kind::SaveDamaged, setAside(file)});
        return openChecked(file, schema);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_BUSY) throw cannotWrite(file, error.what());
        throw StorageError(fmt::format("Another running copy of the game is using the save file {}.", file.string()));
    } catch (const fs::filesystem_error& error) {
        throw cannotWrite(file, error.code().message());
    }
}

}  // namespace platform
