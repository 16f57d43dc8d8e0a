#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

/// A picture by its name, such as "icons/gem" for content/art/icons/gem.svg. It
/// is as cheap to copy as a number and is decoded only when first drawn. Naming
/// one that does not exist throws. "flags/kr" and the like are the countries' flags.
class Picture {
public:
    /// No picture.
    Picture() = default;
    Picture(std::string_view name);
    Picture(const char* name) : Picture(std::string_view(name)) {}
    Picture(const std::string& name) : Picture(std::string_view(name)) {}

    explicit operator bool() const { return id_ != 0; }
    bool operator==(const Picture&) const = default;

    int id() const { return id_; }
    const std::string& name() const;
    const std::filesystem::path& file() const;
    /// In pixels, as authored.
    Vec2 size() const;

private:
    int id_ = 0;
};

}  // namespace engine
