/*
 * Holds the measures, colours, text styles and picture skins that the widget builders share, so a
 * change here reaches each place that names them. The constants are inline, so the files that
 * include them use the same objects. A Skin pairs a picture with its border, and a ButtonStyle
 * adds to a Skin the outline colour for its text.
 */
#pragma once

#include "engine/engine.h"

namespace kit {

// Full-screen pages are centred on the origin, so x runs from -720 to 720 and y from -1280 to
// 1280.
inline constexpr Vec2 screenSize{1440, 2560};

namespace colors {
inline constexpr Color ink = Color::hex(0x0B1230);
// Used with partial alpha for veils, stripes and gauge backings.
inline constexpr Color night = Color::hex(0x03061A);
inline constexpr Color sky = Color::hex(0xA8CCFF);
inline constexpr Color cyan = Color::hex(0x5FE0FF);
inline constexpr Color gold = Color::hex(0xFFD23C);
inline constexpr Color orange = Color::hex(0xFF9A1F);
inline constexpr Color green = Color::hex(0x7CF06A);
inline constexpr Color red = Color::hex(0xFF5468);
inline constexpr Color violet = Color::hex(0xD08BFF);
}  // namespace colors

// The colour may be left out: {40} means white text of size 40.
struct TextStyle {
    float size;
    Color color = Color::white;
};

inline constexpr TextStyle Hero{150};
inline constexpr TextStyle Title{104};
inline constexpr TextStyle Heading{72};
inline constexpr TextStyle Body{54};
inline constexpr TextStyle Small{42};
inline constexpr TextStyle Caption{50, colors::sky};
inline constexpr TextStyle Value{64, colors::gold};

/// A picture whose border keeps its size while the middle stretches.
struct Skin {
    // Not owned, so it must point to text that outlives the Skin, as string literals do.
    const char* picture;
    float slice;
};

inline constexpr Skin Panel{"ui/panel", 48};
inline constexpr Skin Frame{"ui/frame", 96};
inline constexpr Skin Well{"ui/well", 40};
inline constexpr Skin Row{"ui/row", 36};
inline constexpr Skin GoldRow{"ui/row_gold", 36};
inline constexpr Skin Pill{"ui/pill", 47};
inline constexpr Skin Bar{"ui/bar", 16};
inline constexpr Skin Bubble{"ui/bubble", 40};
inline constexpr Skin Tile{"ui/tile", 48};
inline constexpr Skin GoldTile{"ui/tile_gold", 48};
inline constexpr Skin VioletTile{"ui/tile_violet", 48};
inline constexpr Skin GreenTile{"ui/tile_green", 48};
inline constexpr Skin DarkTile{"ui/tile_dark", 48};
inline constexpr Skin TabOn{"ui/tab_on", 36};
inline constexpr Skin TabOff{"ui/tab_off", 36};
inline constexpr Skin Selection{"ui/selection", 56};
// A slice of 0 keeps no border, so the whole picture scales.
inline constexpr Skin Round{"ui/round", 0};
/// These two are white, to be tinted.
inline constexpr Skin Plate{"ui/plate", 32};
inline constexpr Skin Outline{"ui/outline", 36};

struct ButtonStyle {
    Skin skin;
    // Outlines the caption, and also tints the plate behind a white price.
    Color textOutline;
};

/// A screen has one Primary action.
inline constexpr ButtonStyle Primary{{"ui/button_orange", 48}, Color::hex(0x7A3000)};
inline constexpr ButtonStyle Secondary{{"ui/button_blue", 48}, Color::hex(0x0A2E70)};
inline constexpr ButtonStyle Confirm{{"ui/button_green", 48}, Color::hex(0x084A24)};
inline constexpr ButtonStyle Danger{{"ui/button_red", 48}, Color::hex(0x620C20)};
inline constexpr ButtonStyle Premium{{"ui/button_violet", 48}, Color::hex(0x38106F)};
inline constexpr ButtonStyle Quiet{{"ui/button_navy", 48}, colors::ink};
inline constexpr ButtonStyle Spent{{"ui/button_grey", 48}, Color::hex(0x2A3048)};

inline constexpr Skin GreenFill{"ui/fill_green", 20};
inline constexpr Skin BlueFill{"ui/fill_blue", 20};
inline constexpr Skin OrangeFill{"ui/fill_orange", 20};
inline constexpr Skin RedFill{"ui/fill_red", 20};
inline constexpr Skin VioletFill{"ui/fill_violet", 20};

// Two borders of 104 take 208, which just fits the ribbon's default height of 210.
inline constexpr Skin RedRibbon{"ui/ribbon", 104};
inline constexpr Skin GoldRibbon{"ui/ribbon_gold", 104};
inline constexpr Skin BlueRibbon{"ui/ribbon_blue", 104};

}  // namespace kit
