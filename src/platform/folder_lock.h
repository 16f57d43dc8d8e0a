#pragma once

#include <filesystem>

namespace platform {

/// Keeps every other copy of the game out of a folder of save files for as long as it exists. Two copies started at
/// the same instant cannot both take some of the files and both give up: the first to take this has them all.
class FolderLock {
public:
    /// Makes the folder if need be. An empty path holds nothing. Throws StorageError when another copy holds the
    /// folder or it cannot be written.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace platform
