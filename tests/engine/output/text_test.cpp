/*
 * Tests text in two stages: parse() splits tagged text into plain characters and styled spans, and
 * measure() fits a label into its box. Fitting has an order that the tests follow: wrap at full
 * size, then shrink, and overflow once the smallest size is reached.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/rich_text.h"

namespace {

using engine::RichText;

TEST(RichText, OnlyWellFormedTagsAreTakenOut) {
    // Whatever is not a proper tag stays visible as text: loose brackets, a closing tag with
    // nothing open, a size or colour that cannot be read. A good colour tag is taken out even if
    // it is never closed.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<size=20>b</size></b><color=red>c</color>", "abc"},
        {"1 < 2 & 3 > 2", "1 < 2 & 3 > 2"},
        {"<<b>a</b>>", "<a>"},
        {"a</color>", "a</color>"},
        {"<size=big>a<color=#12345>b<i>", "<size=big>a<color=#12345>b<i>"},
        {"<color=#FF0000>never closed", "never closed"},
    };
    for (const auto& [tagged, plain] : cases) EXPECT_EQ(RichText::parse(tagged).plain, plain);
}

TEST(RichText, ClosingATagReturnsToTheOneAroundIt) {
    // Each letter gets a span of its own: a is yellow, b is half-transparent green at size 30, c
    // is yellow again but still at 30, and d has no style.
    const auto spans = RichText::parse("<color=yellow>a<size=30><color=#00ff0080>b</color>c</size></color>d").spans;
    ASSERT_EQ(spans.size(), 4U);
    EXPECT_EQ(spans[1].color, Color::bytes(0, 255, 0, 128));
    EXPECT_EQ(spans[2].color, Color::hex(0xffff00));
    EXPECT_EQ(spans[2].size, 30);
    EXPECT_FALSE(spans[3].color || spans[3].size);
}

class Typesetting : public testing::Test {
protected:
    // Each call makes a new label that starts at font size 60, so one case cannot affect the next.
    engine::TextMetrics fit(const std::string& text, Vec2 box, const std::string& language = "en") {
        auto& label = app_.scene().canvas().add("Label", {0, 0}, box).add<Label>(text, 60);
        label.language = language;
        return engine::measure(label);
    }

    engine::App app_;
};

TEST_F(Typesetting, TextWrapsThenShrinksThenOverflows) {
    const auto tall = fit("Destroy every enemy", {400, 200});
    EXPECT_EQ(tall.lines, 2);
    EXPECT_EQ(tall.fontSize, 60);

    // A height of 70 has no room for two full lines, so the font shrinks, but just until the text
    // nearly fills the width of 400.
    const auto low = fit("Destroy every enemy", {400, 70});
    EXPECT_FALSE(low.overflows);
    EXPECT_LT(low.fontSize, 60);
    EXPECT_NEAR(low.size.x, 385, 15) << "it shrinks no more than it must";

    const auto tiny = fit("Destroy every enemy", {100, 40});
    EXPECT_TRUE(tiny.overflows);
    // 28 is the floor: below it the text runs out of its box instead of getting smaller.
    EXPECT_FLOAT_EQ(tiny.fontSize, 28);
}

TEST_F(Typesetting, ALongWordShrinksRatherThanBreaks) {
    // The box is high enough for several lines, so a count of 1 shows that the word was kept
    // whole.
    EXPECT_EQ(fit("Herausforderungen", {400, 300}, "de").lines, 1);
    EXPECT_EQ(fit("업그레이드하세요", {400, 300}, "ko").lines, 1);
    EXPECT_EQ(fit("すべての敵を破壊する", {400, 300}, "ja").lines, 2) << "Japanese breaks between characters";
}

TEST_F(Typesetting, EveryScriptHasItsGlyphsAndTheSameLineHeight) {
    const float latin = fit("Größe ação ñ", {0, 0}).size.y;
    for (const auto& [text, language] :
         {std::pair{"한국어", "ko"}, {"简体中文", "zh-cn"}, {"繁體中文", "zh-tw"}, {"日本語かな", "ja"}}) {
        const auto metrics = fit(text, {0, 0}, language);
        EXPECT_EQ(metrics.missingGlyphs, 0) << language;
        // The match is exact, so a change of language does not move the lines of a layout.
        EXPECT_EQ(metrics.size.y, latin) << language;
    }
    // This code point is for private use and has no standard glyph, which proves that missing ones
    // are really counted.
    EXPECT_GT(fit("\U0010FFFD", {0, 0}).missingGlyphs, 0);
}

}  // namespace
