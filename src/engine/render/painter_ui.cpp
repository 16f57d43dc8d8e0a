// The painter's images and labels.

#include <cmath>

#include "engine/render/painter.h"

namespace engine {

void Painter::paintImage(const Image& image, const Placement& placement) {
    const Vec2 natural = image.picture.size();
    const bool sliced = image.picture && image.slice > 0;
    Vec2 size = image.object().size == Vec2{0} ? natural : image.object().size;
    if (image.picture && !sliced && !image.stretch) size = natural * glm::min(size.x / natural.x, size.y / natural.y);
    if (image.fill() <= 0 || size.x <= 0 || size.y <= 0) return;
    if (!onScreen(size, placement)) {
        // What lies within a screen's height may be scrolled in at any moment.
        if (onScreen(size + Vec2{0, 2 * canvasSize.y}, placement)) pictures_.expect(image.picture);
        return;
    }

    const Ink ink = inkOf(image.color, image.blend, placement);
    const TextureRegion region = regionFor(image.picture, sliced ? natural : size, placement, finishOf(placement));
    const Area area = Area::around({0, 0}, size);
    if (image.fillMode == FillMode::Radial && image.fill() < 1) {
        return paintSector(region, placement, area, image.fill(), ink);
    }

    const Area part =
        image.fillMode == FillMode::Upward ? Area{{0, 1 - image.fill()}, {1, 1}} : Area{{0, 0}, {image.fill(), 1}};
    const Area filled{area.at(part.topLeft), area.at(part.bottomRight)};
    // A sliced bar is shortened rather than cut, so that it keeps its round end.
    if (sliced) return paintSliced(image, region, placement, filled, ink);
    addRectangle(region, placement, filled, part, ink);
}

void Painter::paintSliced(const Image& image, const TextureRegion& region, const Placement& placement, Area area,
                          Ink ink) {
    const Vec2 size = glm::abs(area.bottomRight - area.topLeft);
    const Vec2 natural = image.picture.size();
    const Vec2 whole = glm::min(Vec2{image.slice}, natural / 2.0F);
    // Both borders shrink alike, which keeps the corners round.
    const Vec2 room = size / (2.0F * whole);
    const Vec2 border = whole * glm::min(1.0F, glm::min(room.x, room.y)) * Vec2{1, -1};
    const Vec2 edges[] = {area.topLeft, area.topLeft + border, area.bottomRight - border, area.bottomRight};
    const Vec2 cuts[] = {Vec2{0}, whole / natural, 1.0F - whole / natural, Vec2{1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            addRectangle(region, placement, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                         {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, ink);
        }
    }
}

void Painter::paintSector(const TextureRegion& region, const Placement& placement, Area area, float share, Ink ink) {
    const auto corner = [&](Vec2 point) {
        return QuadBatch::Corner{projection_.pixel(placement.at(area.at(point))), point, ink};
    };
    const auto onRim = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * pi), -std::cos(turns * 2 * pi)};
        return corner(0.5F + direction * (0.5F / glm::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // No eighth of a turn goes round a corner of the rectangle, so each is a triangle.
    for (int eighth = 0; static_cast<float>(eighth) < share * 8; ++eighth) {
        const float from = static_cast<float>(eighth) / 8;
        const QuadBatch::Corner last = onRim(glm::min(from + 0.125F, share));
        batch_.add(region, {corner(Vec2{0.5F}), onRim(from), last, last});
    }
}

void Painter::paintLabel(const Label& label, const Placement& placement) {
    const Vec2 box = label.object().size;
    if (label.text().empty() || !projection_.inFront(placement.origin)) return;
    // The rows of a long list are typeset only as they come near; the margin is for text that overflows.
    if (box.x > 0 && box.y > 0 && !onScreen(box + 4 * label.fontSize, placement)) return;

    const Vec2 stretch = placement.scale() * projection_.density(placement.origin);
    const float drawnScale = glm::max(stretch.x, stretch.y);
    if (drawnScale <= 0) return;
    const float scale = std::ldexp(usualScale_, glm::clamp(detailLevel(drawnScale / usualScale_), -1, 2));
    const TextCache::Entry& text = texts_.get(TextRequest::of(label), scale, placement.grey);

    Placement snapped = placement;
    if (glm::length(stretch - scale) < 0.001F) {
        // Letters are sharpest when the texture's pixels fall on the output's.
        const Vec2 pixel = projection_.pixel(placement.origin);
        const Vec2 shift = (glm::round(pixel) - pixel) / projection_.density(placement.origin);
        snapped.origin += Vec3{shift.x, -shift.y, 0};
    }
    const Vec2 toUnits = Vec2{1, -1} / scale;
    addRectangle({text.texture.get()}, snapped, {text.topLeft * toUnits, (text.topLeft + text.size) * toUnits}, {},
                 inkOf(Color::white.withAlpha(label.color.a), label.blend, placement));
}

}  // namespace engine
