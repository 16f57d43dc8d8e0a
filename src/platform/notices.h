#pragma once

#include <deque>
#include <filesystem>
#include <stdexcept>

namespace platform {

/// Trouble with a save file that the game survives, but that the player must hear of.
struct Notice {
    enum class Kind {
        SaveDamaged,    ///< `file` is where the damaged file was put
        SaveNotWritten  ///< `file` stopped taking writes while the game was running
    };

    Kind kind;
    std::filesystem::path file;
};

/// Oldest first. Whoever shows a notice removes it.
using Notices = std::deque<Notice>;

/// A save file that the game cannot start with. `what()` is a sentence for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
