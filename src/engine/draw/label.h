#pragma once

#include <string>
#include <string_view>

#include "engine/base/text.h"
#include "engine/draw/graphic.h"

namespace engine {

enum class Align { Left, Center, Right };

/// Text in its object's rectangle, centred vertically. It knows <b>, <size=N> and <color=C>, wraps, and shrinks until
/// it fits. A side of length 0 sets no limit.
class Label final : public Graphic {
public:
    explicit Label(std::string initialText = {}, float size = 48)
        : Graphic(Kind::Label), fontSize(size), text_(std::move(initialText)) {}

    float fontSize;
    /// Shrinking stops here.
    float minFontSize = 28;
    Align align = Align::Center;
    bool wrap = true;
    float outline = 0;
    Color outlineColor = Color::black;
    /// A language tag such as "ja", for a label that does not follow setTextLanguage().
    std::string language;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    void setNumber(long long number) { text_ = std::to_string(number); }
    /// The text by formatText().
    template <class... Args>
    void format(std::string_view pattern, const Args&... args) {
        text_ = formatText(pattern, args...);
    }

private:
    std::string text_;
};

/// How a label's text sits in its rectangle, after wrapping and shrinking.
struct TextMetrics {
    Vec2 size{0};
    float fontSize = 0;
    int lines = 0;
    bool overflows = false;
    int missingGlyphs = 0;
    /// Even at the smallest size the text did not fit in whole words.
    bool splitsWord = false;
};

/// Needs no display, and works on a hidden label.
TextMetrics measure(const Label& label);

/// Chooses the regional font and the line breaking of all labels: "en", "ko", "zh-cn", "zh-tw", "ja" and so on.
void setTextLanguage(std::string language);
const std::string& textLanguage();

}  // namespace engine
