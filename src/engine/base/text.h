#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Fills "{0}", "{1:02}", "{0:.2f}" and the like into a pattern that may be known only at run time.
template <class... Args>
std::string formatText(std::string_view pattern, const Args&... args) {
    return fmt::vformat(pattern, fmt::make_format_args(args...));
}

/// The whole text as a number, or nothing. Blanks around it and a sign are allowed.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);

}  // namespace engine
