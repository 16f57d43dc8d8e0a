#pragma once

#include "engine/content/picture.h"
#include "engine/draw/graphic.h"

namespace engine {

/// A picture on a flat quad that follows the object's whole pose.
class Sprite final : public Graphic {
public:
    explicit Sprite(Picture art = {}, int drawOrder = 0) : Graphic(Kind::Sprite), picture(art) { order = drawOrder; }

    Picture picture;
    /// In the object's units. Zero means the picture's own size; a zero height alone keeps the picture's proportions.
    Vec2 size{0};
    /// From the object's position to the picture's centre, in the object's units.
    Vec2 offset{0};
    bool flipX = false;
    /// Draws the white silhouette in place of the picture: a hit flash.
    bool silhouette = false;
    /// Light added over the picture's shape; black adds none.
    Color glow = Color::black;
    /// When not zero, a dark silhouette is drawn this far away in world units, under everything of order 0 or more.
    Vec2 shadow{0};
    /// Takes the scene's ambient light and fog.
    bool lit = false;
    /// Shifts the picture within the quad, in picture sizes, wrapping round.
    Vec2 scroll{0};
};

}  // namespace engine
