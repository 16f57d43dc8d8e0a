#include "platform/database.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Each table by name, with its columns, keys, indexes and triggers, in a form that neither the spacing nor the case
/// of the statements that made it can change.
std::map<std::string, std::string> layoutOf(SQLite::Database& database) {
    SQLite::Statement parts(database, R"(
        SELECT upper(t.name), t.type || t.wr || t.strict || ' ' || upper(c.name) || ' ' || upper(c.type) ||
                                  c."notnull" || c.pk || quote(c.dflt_value) || c.hidden
            FROM pragma_table_list AS t, pragma_table_xinfo(t.name) AS c
            WHERE t.schema = 'main' AND t.name NOT LIKE 'sqlite_%'
        UNION ALL
        SELECT upper(tbl_name), type || ' ' || name || ' ' || ifnull(sql, '') FROM sqlite_schema WHERE type <> 'table'
        ORDER BY 1, 2)");
    std::map<std::string, std::string> layout;
    while (parts.executeStep()) layout[parts.getColumn(0).getString()] += parts.getColumn(1).getString() + '\n';
    return layout;
}

/// Whether every table in `database` is one of those that `schema` makes, made the same way. A table that the
/// schema adds later is made when the file is opened.
bool holdsOnlyTablesOf(SQLite::Database& database, const char* schema) {
    SQLite::Database model(":memory:", SQLite::OPEN_READWRITE);
    model.exec(schema);
    const auto ours = layoutOf(model);
    return std::ranges::all_of(layoutOf(database), [&](const auto& table) {
        const auto found = ours.find(table.first);
        return found != ours.end() && found->second == table.second;
    });
}

std::unique_ptr<SQLite::Database> openChecked(const std::string& name, const char* schema) {
    auto database = std::make_unique<SQLite::Database>(name, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // Closing would otherwise fold the journal into a file that may turn out to be damaged.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database->exec("PRAGMA locking_mode = EXCLUSIVE");
    if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
        throw SQLite::Exception("failed its check", SQLITE_CORRUPT);
    }
    // Another program's database, or one that has been tampered with, would take the game's rows in its own way.
    if (!holdsOnlyTablesOf(*database, schema)) throw SQLite::Exception("holds tables of another kind", SQLITE_NOTADB);
    // Looked at before anything is written, so that a file set aside is as it was found.
    database->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    database->exec(schema);
    database->exec("PRAGMA user_version = 1");  // A write: it takes the lock and
                                                // finds a read-only file now.
    sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return database;
}

/// Makes `file` under another name, and gives it its own once the first page is written. An empty file under that name
/// is then what is left of a save cut short, never a new one that a kill or a full disk stopped before it began.
void create(const fs::path& file) {
    const std::string draft = file.string() + ".new";
    const auto removeDraft = [&draft] {
        std::error_code ignored;
        fs::remove(draft, ignored);
        fs::remove(draft + "-wal", ignored);
    };
    removeDraft();  // what a kill left
    try {
        // Its first page is all that it needs: the schema is run as the file is opened.
        SQLite::Database(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
            .exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
    } catch (const SQLite::Exception&) {
        removeDraft();
        throw;
    }
    fs::rename(draft, file);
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
    // A write past the file size limit would end the game. Refused instead, it is taken like one to a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        fs::create_directories(file.parent_path());
        // SQLite would call a read-only file an input/output error.
        if (fs::exists(file) && access(file.c_str(), W_OK) != 0) throw cannotWrite(file, std::strerror(errno));
        if (!fs::exists(file)) create(file);
        try {
            // SQLite would take it for a new database.
            if (fs::is_regular_file(file) && fs::is_empty(file)) throw SQLite::Exception("is empty", SQLITE_CORRUPT);
            return openChecked(file, schema);
        } catch (const SQLite::Exception& error) {
            if (!meansDamage(error)) throw;
        }
        notices.push_back({Notice::Kind::SaveDamaged, setAside(file)});
        create(file);
        return openChecked(file, schema);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_BUSY) throw cannotWrite(file, error.what());
        throw StorageError(fmt::format("Another running copy of the game is using the save file {}.", file.string()));
    } catch (const fs::filesystem_error& error) {
        throw cannotWrite(file, error.code().message());
    }
}

}  // namespace platform
