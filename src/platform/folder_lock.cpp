#include "platform/folder_lock.h"

#include "platform/notices.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    const auto cannotKeep = [&](const std::string& reason) {
        return StorageError(fmt::format("The save files cannot be kept in {}: {}.", folder.string(), reason));
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw cannotKeep(error.message());
    // The lock goes with this open file, so it ends with the process however that ends, and no program that the game
    // starts, such as the browser for a link, keeps it.
    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor_ < 0) throw cannotKeep(std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    close(descriptor_);
    if (reason != EWOULDBLOCK) throw cannotKeep(std::strerror(reason));
    throw StorageError(fmt::format("Another running copy of the game is using the save files in {}.", folder.string()));
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
