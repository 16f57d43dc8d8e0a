#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The baked content, found beside the program wherever that was started from.
namespace engine::content {

/// The bytes of a file such as "levels/Stage_001.toml". Throws, with the name, when there is none.
std::string read(std::string_view path);
/// Where such a file is. Throws likewise.
std::filesystem::path locate(std::string_view path);
bool exists(std::string_view path);
/// The sorted paths of the files below a folder such as "levels", in the form that read() takes.
std::vector<std::string> list(std::string_view folder);

}  // namespace engine::content
