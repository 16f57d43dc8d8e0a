/*
 * Finds the content folder from the program's own path, not the working directory, and reads,
 * locates and lists files below it. Every path taken or returned is relative to that folder.
 */
#include "engine/content/content.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace engine::content {
namespace {

namespace fs = std::filesystem;

/// In a build directory the content lies beside the program; once installed, under share/.
const fs::path& root() {
    // Worked out on the first call and kept, so a folder that appears later is not noticed.
    static const fs::path found = [] {
        const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path beside = home / "content";
        return fs::is_directory(beside) ? beside : home.parent_path() / "share/vantrell/content";
    }();
    return found;
}

}  // namespace

bool exists(std::string_view path) { return fs::is_regular_file(root() / path); }

fs::path locate(std::string_view path) {
    if (!exists(path)) throw std::runtime_error("there is no \"" + std::string(path) + "\" in " + root().string());
    return root() / path;
}

std::string read(std::string_view path) {
    std::ifstream file(locate(path), std::ios::binary);
    // A missing file has already thrown in locate(); this catches one that is there but cannot be
    // opened.
    if (!file) throw std::runtime_error("cannot read \"" + std::string(path) + '"');
    return {std::istreambuf_iterator<char>(file), {}};
}

std::vector<std::string> list(std::string_view folder) {
    std::vector<std::string> paths;
    // A missing folder gives an empty list, where a missing file throws.
    if (!fs::is_directory(root() / folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root() / folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(root()).string());
    }
    // Directories are walked in no specified order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace engine::content
