#pragma once

#include "engine/content/picture.h"
#include "engine/draw/graphic.h"

namespace engine {

/// The direction in which an image's fill grows. The radial one goes clockwise from the top.
enum class FillMode { Rightward, Upward, Radial };

/// A picture, or with none a plain colour, over its object's rectangle. An object of no size shows the picture at its
/// own.
class Image final : public Graphic {
public:
    explicit Image(Picture art = {}, Color tint = Color::white) : Graphic(Kind::Image), picture(art) { color = tint; }

    Picture picture;
    /// The border in pixels that keeps its size while the middle stretches; it shrinks when the rectangle is too small.
    /// With none the picture is fitted into the rectangle, or stretched over it if `stretch` is set.
    float slice = 0;
    bool stretch = false;
    FillMode fillMode = FillMode::Rightward;

    float fill() const { return fill_; }
    /// Kept within 0 to 1.
    void setFill(float amount) { fill_ = clamp01(amount); }

private:
    float fill_ = 1;
};

}  // namespace engine
