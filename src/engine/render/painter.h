#pragma once

#include <span>
#include <vector>

#include "engine/draw/effects.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "engine/objects/scene.h"
#include "engine/render/picture_cache.h"
#include "engine/render/placement.h"
#include "engine/render/quad_batch.h"
#include "engine/render/text_cache.h"

namespace engine {

/// Turns single graphics into quads, in whatever order it is given them.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Haste haste) : batch_(renderer), pictures_(renderer, haste), texts_(renderer) {}

    void beginFrame(Vec2 output);
    void setSpace(const Projection& projection, const Lighting& lighting);
    /// Limits painting to a box.
    void clip(const PixelBox& box);
    const PixelBox& visible() const { return visible_; }
    void endFrame() { batch_.draw(); }

    void paint(const Graphic& graphic, const Placement& placement);
    void paintShadow(const Sprite& sprite, Placement placement);
    /// The pixels that a centred rectangle of the object's space covers.
    PixelBox bounds(Vec2 size, const Placement& placement) const;

private:
    /// A rectangle in an object's space (y up) or in a picture's (y down), by two opposite corners.
    struct Area {
        Vec2 topLeft{0};
        Vec2 bottomRight{1};

        static Area around(Vec2 centre, Vec2 size);
        Vec2 at(Vec2 point) const { return topLeft + (bottomRight - topLeft) * point; }
    };

    /// A cross-section of a trail or a line.
    struct Rib {
        Vec3 position;
        float width;
        float along;  ///< Of the picture, from 0 at its top.
        float alpha;
    };

    void paintSprite(const Sprite& sprite, const Placement& placement);
    void paintSpriteShape(const Sprite& sprite, const Placement& placement, Finish finish, Ink ink);
    void paintImage(const Image& image, const Placement& placement);
    void paintSliced(const Image& image, const TextureRegion& region, const Placement& placement, Area area, Ink ink);
    void paintSector(const TextureRegion& region, const Placement& placement, Area area, float share, Ink ink);
    void paintLabel(const Label& label, const Placement& placement);
    void paintParticles(const Particles& particles, const Placement& placement);
    void paintTrail(const Trail& trail, const Placement& placement);
    void paintLine(const Line& line, const Placement& placement);
    void paintRibbon(const Graphic& graphic, Picture picture, const Placement& placement, std::span<const Rib> ribs);

    /// The texture for a picture that is drawn over `size` of the object's units.
    TextureRegion regionFor(Picture picture, Vec2 size, const Placement& placement, Finish finish);
    void addRectangle(const TextureRegion& region, const Placement& placement, Area area, Area part, Ink ink);
    bool onScreen(Vec2 size, const Placement& placement) const;
    /// Images and labels measure in pixels of art wherever they stand.
    Placement inArtUnits(Placement placement) const;

    static Ink inkOf(Color color, Blend blend, const Placement& placement);
    static Finish finishOf(const Placement& placement) { return placement.grey ? Finish::Grey : Finish::Plain; }

    QuadBatch batch_;
    PictureCache pictures_;
    TextCache texts_;
    Projection projection_;
    Lighting lighting_;
    PixelBox visible_;
    float usualScale_ = 1;  ///< Output pixels to a canvas unit.
    std::vector<Rib> ribs_;
};

}  // namespace engine
