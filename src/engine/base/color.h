/*
 * Holds a colour as four floats and builds it from byte parts or a packed number; hex() goes
 * through bytes(), and both can run at compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight alpha, each part from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From parts of 0 to 255.
    static constexpr Color bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255, static_cast<float>(blue) / 255,
                static_cast<float>(alpha) / 255};
    }
    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        // 0xFF8000 splits into 255, 128 and 0, which bytes() turns into 1, 0.502 and 0.
        return bytes(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                     static_cast<int>(rgb & 0xFF))
            .withAlpha(alpha);
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

    static const Color white, black, clear;
};

// Defined out here because Color is still incomplete inside its own body.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

// Unlike the float and Vec3 mixes in math.h, `t` is not clamped: 1.5 goes past `to`.
constexpr Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace engine
