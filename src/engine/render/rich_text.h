#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace engine {

/// A label's text with its `<b>`, `<size=N>` and `<color=...>` tags taken out. Anything else in angle brackets,
/// including a tag that closes nothing, is ordinary text. All our text is bold already, so `<b>` changes nothing.
struct RichText {
    /// A stretch of `plain`, in bytes, that is all set the same way. What is not given is the label's own.
    struct Span {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::optional<float> size;
        std::optional<Color> color;
    };

    std::string plain;
    std::vector<Span> spans;

    static RichText parse(std::string_view tagged);
};

}  // namespace engine
