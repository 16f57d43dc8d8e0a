#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/rich_text.h"

using PangoLayout = struct _PangoLayout;  // NOLINT(clang-diagnostic-reserved-identifier)

namespace engine {

class Label;

/// Everything that decides how a piece of text looks. Lengths are in canvas units.
struct TextRequest {
    std::string text;
    std::string language;
    Vec2 box{0};         ///< An axis of 0 sets no limit.
    float align = 0.5F;  ///< From 0, the left of the box, to 1.
    float size = 48;
    float smallestSize = 48;  ///< How far the text may shrink to fit the box.
    float outline = 0;
    Color color = Color::white;
    Color outlineColor = Color::black;
    bool wrap = false;

    /// Leaves out the label's alpha, so that fading it needs no new texture.
    static TextRequest of(const Label& label);
    bool operator==(const TextRequest&) const = default;
};

/// Text broken into lines and fitted to its box. It is laid out in canvas units without hinting, so that it breaks in
/// the same places at every window size.
class Typesetter {
public:
    explicit Typesetter(TextRequest request);

    Vec2 extent() const { return extent_; }
    float fittedSize() const { return request_.size * shrink_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    bool overflows() const;
    int missingGlyphs() const;
    bool splitsWord() const;

    struct Painting {
        Bitmap bitmap;
        Vec2 topLeft;  ///< In pixels from the middle of the box, y down.
    };
    Painting paint(float pixelsPerUnit) const;

private:
    struct Line {
        float width;
        float baseline;
    };

    void layOut(float shrink);
    void shrinkToFit();
    /// Where a line's baseline starts, from the middle of the box, y down.
    Vec2 origin(const Line& line) const;

    TextRequest request_;
    RichText text_;
    std::unique_ptr<PangoLayout, void (*)(void*)> layout_;
    std::vector<Line> lines_;
    Vec2 extent_{0};
    float shrink_ = 1;
};

}  // namespace engine
