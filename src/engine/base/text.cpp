/*
 * Parses whole texts as numbers through one template, which trims blanks and answers nothing on
 * failure.
 */
#include "engine/base/text.h"

#include <charconv>

namespace engine {
namespace {

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);
    // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // "12a" stops before the a, and a number too large for the type sets the error; both give
    // nothing.
    if (error != std::errc{} || end != last) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseNumber<int>(text); }
std::optional<std::int64_t> parseInt64(std::string_view text) { return parseNumber<std::int64_t>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseNumber<float>(text); }

}  // namespace engine
