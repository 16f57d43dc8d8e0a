/*
 * Splits tagged text into plain text and spans in one pass from left to right. parse() cuts the
 * input at each opening bracket and asks OpenTags whether a tag stands there. OpenTags keeps a
 * stack for each kind of tag, so that closing one brings back the setting around it, and each
 * stretch of text takes the settings on top of the stacks.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},  {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"green", "#008000"},  {"darkblue", "#0000a0"},  {"fuchsia", "#ff00ff"},
    {"gray", "#808080"},    {"grey", "#808080"},   {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"}, {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"}, {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

std::optional<std::uint32_t> parseTagNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // The whole string must be a number that fits: "12px", an empty string and an overflow all
    // give nothing.
    if (error != std::errc{} || end != digits.end()) return {};
    return value;
}

std::optional<Color> parseTagColor(std::string_view text) {
    for (const auto& [name, hex] : namedColors) {
        if (text == name) text = hex;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    const auto value = parseTagNumber(text.substr(1), 16);
    if (!value) return {};
    // With eight digits the last two are the alpha: #ff000080 splits into ff0000 and 128 / 255,
    // about 0.5.
    return text.size() == 7 ? Color::hex(*value) : Color::hex(*value >> 8, static_cast<float>(*value & 0xff) / 255);
}

/// The tags that are open at some point of the text.
struct OpenTags {
    std::vector<bool> bold;
    std::vector<float> sizes;
    std::vector<Color> colors;

    /// Takes what stands between the angle brackets, and tells whether it was a tag.
    bool apply(std::string_view tag) {
        if (tag == "/b") return close(bold);
        if (tag == "/size") return close(sizes);
        if (tag == "/color") return close(colors);
        if (tag == "b") return open(bold, std::optional(true));
        if (tag.starts_with("size=")) return open(sizes, parseTagNumber(tag.substr(5), 10));
        if (tag.starts_with("color=")) return open(colors, parseTagColor(tag.substr(6)));
        return false;
    }

    RichText::Span span(std::size_t begin, std::size_t end) const {
        RichText::Span span{begin, end, {}, {}};
        if (!sizes.empty()) span.size = sizes.back();
        if (!colors.empty()) span.color = colors.back();
        return span;
    }

    template <class T, class Value>
    static bool open(std::vector<T>& stack, const std::optional<Value>& value) {
        // A value that could not be read leaves the stack alone, and the false result makes
        // parse() keep the tag as text.
        if (value) stack.push_back(static_cast<T>(*value));
        return value.has_value();
    }

    template <class T>
    static bool close(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
};

}  // namespace

// "<color=red>Hi</color>!" gives the plain text "Hi!" with a red span from 0 to 2 and an unset one
// from 2 to 3.
RichText RichText::parse(std::string_view tagged) {
    RichText text;
    OpenTags tags;
    while (!tagged.empty()) {
        if (const auto close = tagged.find('>'); tagged.front() == '<' && close != std::string_view::npos) {
            if (tags.apply(tagged.substr(1, close - 1))) {
                tagged.remove_prefix(close + 1);
                continue;
            }
        }
        // The search skips the first character, so a bracket that began no tag is taken as text
        // and the loop always moves on. "1 < 2" becomes the stretches "1 " and "< 2".
        const std::size_t length = std::min(tagged.find('<', 1), tagged.size());
        // Spans follow one another without gaps and cover all of the plain text. Typesetter relies
        // on this to find the span of a byte.
        text.spans.push_back(tags.span(text.plain.size(), text.plain.size() + length));
        text.plain += tagged.substr(0, length);
        tagged.remove_prefix(length);
    }
    return text;
}

}  // namespace engine
