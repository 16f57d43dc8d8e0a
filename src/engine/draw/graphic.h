#pragma once

#include "engine/base/color.h"
#include "engine/objects/object.h"

namespace engine {

/// Pixels of art in one world unit. Under the canvas a pixel is one canvas unit.
inline constexpr float pixelsPerUnit = 128;

enum class Blend { Normal, Additive };

/// Something that is drawn while it is live.
///
/// In the world, graphics are drawn by `order`, then far to near, then in tree order. Under the canvas they are drawn
/// flat and in tree order, but among siblings a smaller z is in front. Every kind may stand in either place.
class Graphic : public Component {
public:
    enum class Kind { Sprite, Image, Label, Particles, Trail, Line };

    Color color = Color::white;
    Blend blend = Blend::Normal;
    int order = 0;

    Kind kind() const { return kind_; }

protected:
    explicit Graphic(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
};

}  // namespace engine
