#pragma once

#include "platform/notices.h"

#include <filesystem>
#include <memory>

namespace SQLite {
class Database;
}

namespace platform {

/// Opens `file` for this process alone and runs `schema` on it; an empty path gives a database in memory. A damaged
/// file is set aside with a notice and replaced by an empty one. Throws StorageError when the file cannot be written or
/// another process holds it.
std::unique_ptr<SQLite::Database> openDatabase(const std::filesystem::path& file, const char* schema, Notices& notices);

}  // namespace platform
