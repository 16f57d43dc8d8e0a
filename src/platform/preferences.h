#pragma once

#include "platform/notices.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace SQLite {
class Database;
}

namespace platform {

/// The key-value preference store. Reads and writes touch only memory; `commit` puts all the writes since the last one
/// on disk, or none of them. A key that is missing, or was written with another type, reads as the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// An empty path keeps everything in memory. Throws StorageError.
    Preferences(std::filesystem::path file, Notices& notices);
    ~Preferences();

    int getInt(const std::string& key, int fallback = 0) const { return get(key, fallback); }
    float getFloat(const std::string& key, float fallback = 0) const { return get(key, fallback); }
    std::string getString(const std::string& key, const std::string& fallback = {}) const { return get(key, fallback); }
    bool hasKey(const std::string& key) const { return values_.contains(key); }
    const std::unordered_map<std::string, Value>& all() const { return values_; }

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, std::string value) { set(key, std::move(value)); }
    void deleteKey(const std::string& key);
    void deleteAll();

    /// A commit that fails raises one notice and keeps the writes for the next attempt.
    void commit();

private:
    template <class T>
    T get(const std::string& key, const T& fallback) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
    void set(const std::string& key, Value value);
    void writeChanges();

    std::filesystem::path file_;
    Notices& notices_;
    std::unique_ptr<SQLite::Database> database_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> changed_;
    bool lastCommitFailed_ = false;
};

}  // namespace platform
