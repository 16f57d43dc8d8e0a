#pragma once

#include "platform/notices.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace platform {

/// Opens `file` for this process alone and runs `schema` on it; an empty path gives a database in memory. A damaged
/// file, an empty one or one with tables that `schema` does not make is set aside with a notice and replaced by an
/// empty database. Throws StorageError when the file cannot be written or another process holds it. From the first
/// call, a write past the process's file size limit fails as one to a full disk does, where it would end the process.
std::unique_ptr<SQLite::Database> openDatabase(const std::filesystem::path& file, const char* schema, Notices& notices);

}  // namespace platform
