/*
 * Turns graphics into textured quads in output pixels and gathers them in a batch that is drawn at
 * the end of the frame. A frame begins with beginFrame, and a space must be set before anything is
 * painted in it, since culling, texture detail and corner positions all depend on the projection.
 * A sprite is first tested against the visible box, then given a texture of fitting detail, and
 * last has its corners projected one by one.
 */
#include "engine/render/painter.h"

namespace engine {

// The vertical half is negated because y points up: a size of 4 by 2 around zero runs from (-2, 1)
// to (2, -1). A negative width swaps left and right, which is how sprites are flipped.
Painter::Area Painter::Area::around(Vec2 centre, Vec2 size) {
    const Vec2 half{size.x / 2, -size.y / 2};
    return {centre - half, centre + half};
}

// Texture regions from an earlier frame must not be used after this call, since the picture cache
// may discard their textures.
void Painter::beginFrame(Vec2 output) {
    usualScale_ = output.x / canvasSize.x;
    pictures_.beginFrame(usualScale_);
    texts_.beginFrame();
    visible_ = {{0, 0}, output};
    batch_.begin(visible_);
}

void Painter::setSpace(const Projection& projection, const Lighting& lighting) {
    projection_ = projection;
    lighting_ = lighting;
}

void Painter::clip(const PixelBox& box) {
    // Culling reads this copy while the batch does the actual cutting, so both must hold the same
    // box.
    visible_ = box;
    batch_.clip(box);
}

void Painter::paint(const Graphic& graphic, const Placement& placement) {
    // Leaving here keeps an invisible graphic from having its picture loaded.
    if (graphic.color.a * placement.alpha <= 0) return;
    switch (graphic.kind()) {
        case Graphic::Kind::Sprite: return paintSprite(static_cast<const Sprite&>(graphic), placement);
        case Graphic::Kind::Image: return paintImage(static_cast<const Image&>(graphic), inArtUnits(placement));
        case Graphic::Kind::Label: return paintLabel(static_cast<const Label&>(graphic), inArtUnits(placement));
        case Graphic::Kind::Particles: return paintParticles(static_cast<const Particles&>(graphic), placement);
        case Graphic::Kind::Trail: return paintTrail(static_cast<const Trail&>(graphic), placement);
        case Graphic::Kind::Line: return paintLine(static_cast<const Line&>(graphic), placement);
    }
}

void Painter::paintShadow(const Sprite& sprite, Placement placement) {
    constexpr float darkness = 0.3F;
    // The shift ignores the sprite's axes, so the shadow falls the same way however the sprite is
    // turned.
    placement.origin += Vec3{sprite.shadow, 0};
    paintSpriteShape(sprite, placement, Finish::Plain,
                     inkOf(Color::black.withAlpha(sprite.color.a * darkness), Blend::Normal, placement));
}

void Painter::paintSprite(const Sprite& sprite, const Placement& placement) {
    Color color = sprite.color;
    if (sprite.lit) {
        // With fog from 10 to 30, a distance of 15 gives 0.25. The floor under the divisor covers
        // a start and end that coincide.
        const float fog = (projection_.distance(placement.origin) - lighting_.fogStart) /
                          glm::max(lighting_.fogEnd - lighting_.fogStart, 0.001F);
        // Resetting alpha to 1 keeps the light from changing how transparent the sprite is.
        color = color * (lighting_.ambient * mix(Color::white, lighting_.fog, clamp01(fog))).withAlpha(1);
    }
    paintSpriteShape(sprite, placement, sprite.silhouette ? Finish::Silhouette : finishOf(placement),
                     inkOf(color, sprite.blend, placement));
    // The glow is a second quad over the first. It takes the sprite's alpha, so both fade
    // together.
    if (sprite.glow.r + sprite.glow.g + sprite.glow.b > 0) {
        paintSpriteShape(sprite, placement, Finish::Silhouette,
                         inkOf(sprite.glow.withAlpha(sprite.glow.a * color.a), Blend::Additive, placement));
    }
}

void Painter::paintSpriteShape(const Sprite& sprite, const Placement& placement, Finish finish, Ink ink) {
    const Vec2 natural = sprite.picture.size() / projection_.artDensity();
    // A zero width means the natural size, and a zero height alone follows the picture's
    // proportions: a natural 2 by 1 with size (3, 0) becomes 3 by 1.5.
    Vec2 size = sprite.size.x == 0 ? natural : sprite.size;
    if (size.y == 0 && natural.x > 0) size.y = size.x * natural.y / natural.x;
    // The tested box is centred on the origin, hence the doubled offset: a shape 2 wide, moved by
    // 3, reaches out to 4 and needs a box 8 wide.
    if (size.x == 0 || !onScreen(glm::abs(size) + 2.0F * glm::abs(sprite.offset), placement)) return;

    const TextureRegion region = regionFor(sprite.picture, size, placement, finish);
    const Area area = Area::around(sprite.offset, {sprite.flipX ? -size.x : size.x, size.y});
    if (sprite.scroll == Vec2{0}) return addRectangle(region, placement, area, {}, ink);

    // The picture's top left corner lands on `seam`, and what falls off one side comes back on the other.
    const Vec2 seam = glm::fract(Vec2{-sprite.scroll.x, sprite.scroll.y});
    // With a seam at (0.25, 0), the first tile fills 0.25 to 1 with the picture's first three
    // quarters, and the second fills 0 to 0.25 with the rest. The other two come out empty and are
    // skipped.
    for (const Vec2& tile : {Vec2{0, 0}, Vec2{-1, 0}, Vec2{0, -1}, Vec2{-1, -1}}) {
        const Vec2 start = seam + tile;
        const Vec2 from = glm::max(start, 0.0F);
        const Vec2 to = glm::min(start + 1.0F, 1.0F);
        if (from.x >= to.x || from.y >= to.y) continue;
        addRectangle(region, placement, {area.at(from), area.at(to)}, {from - start, to - start}, ink);
    }
}

// Adding the absolute reach of both axes encloses a turned rectangle: 2 by 2 units at 45 degrees
// reach 1.41 units from the middle each way. The density at the origin is used for the whole box.
PixelBox Painter::bounds(Vec2 size, const Placement& placement) const {
    const Vec2 middle = projection_.pixel(placement.origin);
    const Vec2 reach = (glm::abs(Vec2(placement.axes[0]) * size.x) + glm::abs(Vec2(placement.axes[1]) * size.y)) *
                       (projection_.density(placement.origin) / 2);
    return {middle - reach, middle + reach};
}

bool Painter::onScreen(Vec2 size, const Placement& placement) const {
    // The margin covers what perspective adds to a tilted quad.
    const PixelBox box = bounds(size * 1.1F, placement);
    return projection_.inFront(placement.origin) && box.min.x < box.max.x && box.min.y < box.max.y &&
           box.max.x > visible_.min.x && box.max.y > visible_.min.y && box.min.x < visible_.max.x &&
           box.min.y < visible_.max.y;
}

TextureRegion Painter::regionFor(Picture picture, Vec2 size, const Placement& placement, Finish finish) {
    // This is output pixels to a picture pixel, and the larger axis decides so that an unevenly
    // stretched picture stays sharp. The floor avoids dividing by an empty picture's size.
    const Vec2 scale = glm::abs(size) * placement.scale() / glm::max(picture.size(), 1.0F);
    return pictures_.region(picture, glm::max(scale.x, scale.y) * projection_.density(placement.origin), finish);
}

void Painter::addRectangle(const TextureRegion& region, const Placement& placement, Area area, Area part, Ink ink) {
    const auto corner = [&](bool right, bool bottom) {
        const auto pick = [&](const Area& of) {
            return Vec2{right ? of.bottomRight.x : of.topLeft.x, bottom ? of.bottomRight.y : of.topLeft.y};
        };
        return QuadBatch::Corner{projection_.pixel(placement.at(pick(area))), pick(part), ink};
    };
    // The corners go round the outline from the top left. A crossed order would fold the quad.
    batch_.add(region, {corner(false, false), corner(true, false), corner(true, true), corner(false, true)});
}

Placement Painter::inArtUnits(Placement placement) const {
    placement.axes /= projection_.artDensity();
    return placement;
}

Ink Painter::inkOf(Color color, Blend blend, const Placement& placement) {
    color.a *= placement.alpha;
    // The grey finish changes only the texture, so the tint must lose its colour as well. The
    // weights add up to 1, which leaves white unchanged.
    if (placement.grey) color.r = color.g = color.b = color.r * 0.3F + color.g * 0.59F + color.b * 0.11F;
    return Ink::of(color, blend == Blend::Additive);
}

}  // namespace engine
