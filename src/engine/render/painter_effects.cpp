// The painter's particles, trails and lines.

#include "engine/app/clock.h"
#include "engine/render/painter.h"
#include "engine/render/particle_motion.h"

namespace engine {

void Painter::paintParticles(const Particles& particles, const Placement& placement) {
    const Emission& emission = particles.emission;
    const float age = particles.age();
    // The last birth comes before the duration ends, and that particle may live for the longest
    // life: a delay of 1, a duration of 2 and lives up to 3 are over after 6.
    const bool over = !emission.loop && age > emission.delay + emission.duration + emission.life.high;
    if (over || !projection_.inFront(placement.origin)) return;

    // The width is scaled to 1, so a 64 by 128 picture gives (1, 2) and can be multiplied by each
    // particle's width.
    const Vec2 shape = emission.picture ? emission.picture.size() / emission.picture.size().x : Vec2{1};
    // One texture serves the whole system and is chosen for the largest size a particle can reach.
    // Particles that shrink are largest at birth, hence the lower limit of 1.
    const float largest = emission.size.high * glm::max(emission.growth, 1.0F);
    const TextureRegion region = regionFor(emission.picture, shape * largest, placement, finishOf(placement));
    for (int index = 0; index < emission.count; ++index) {
        const auto particle = particleAt(emission, particles.seed(), index, age);
        if (!particle) continue;
        const Vec2 up = particle->up;
        Placement own = placement;
        own.origin = placement.at(particle->position);
        // The sideways axis is the upward one turned clockwise: up (0, 1) gives (1, 0). Passing
        // both through the object's axes lets particles turn and scale with it.
        own.axes[0] = placement.axes * Vec3{up.y, -up.x, 0};
        own.axes[1] = placement.axes * Vec3{up, 0};
        addRectangle(region, own, Area::around({0, 0}, shape * particle->width), {},
                     inkOf(particle->color * particles.color, emission.blend, placement));
    }
}

void Painter::paintTrail(const Trail& trail, const Placement& placement) {
    const double time = trail.object().scene().clock().gameTime();
    ribs_.clear();
    for (const Trail::Point& point : trail.points()) {
        // A point's age drives its width, its place on the picture and its fading: half a second
        // into a duration of 2 gives 0.25, and so an alpha of 0.75.
        const float spent = clamp01(static_cast<float>(time - point.time) / trail.duration);
        ribs_.push_back(
            {projection_.fromWorld(point.position), mix(trail.startWidth, trail.endWidth, spent), spent, 1 - spent});
    }
    paintRibbon(trail, trail.picture, placement, ribs_);
}

void Painter::paintLine(const Line& line, const Placement& placement) {
    const auto rib = [&](std::size_t index, float along) {
        const Vec3 point = line.points[index];
        // The division needs two points, which the loop below guarantees. Width tapers over the
        // whole line, so the middle of three points has a share of 0.5.
        const float share = static_cast<float>(index) / static_cast<float>(line.points.size() - 1);
        return Rib{line.worldSpace ? projection_.fromWorld(point) : placement.origin + placement.axes * point,
                   mix(line.startWidth, line.endWidth, share), along, 1};
    };
    for (std::size_t index = 1; index < line.points.size(); ++index) {
        // Each segment is a ribbon of its own and shows the whole picture, with its bottom at the
        // earlier point.
        const Rib segment[] = {rib(index - 1, 1), rib(index, 0)};
        paintRibbon(line, line.picture, placement, segment);
    }
}

void Painter::paintRibbon(const Graphic& graphic, Picture picture, const Placement& placement,
                          std::span<const Rib> ribs) {
    if (ribs.size() < 2) return;
    // Only the two end widths and the density at the first rib decide the detail. The usual scale
    // below is a floor for thin ribbons.
    const float widest = glm::max(ribs.front().width, ribs.back().width) * projection_.density(ribs.front().position);
    const TextureRegion region = pictures_.region(
        picture, glm::max(widest / glm::max(picture.size().x, 1.0F), usualScale_), finishOf(placement));

    QuadBatch::Quad quad{};
    for (std::size_t index = 0; index < ribs.size(); ++index) {
        const Rib& rib = ribs[index];
        // The direction runs from the previous rib to the next, or along the only neighbour at an
        // end. Both quads at a bend thus share one slanted edge and leave no gap.
        const Vec2 course = normalized(projection_.pixel(ribs[std::min(index + 1, ribs.size() - 1)].position) -
                                       projection_.pixel(ribs[index == 0 ? 0 : index - 1].position));
        const Vec2 side = Vec2{-course.y, course.x} * (rib.width / 2 * projection_.density(rib.position));
        const Vec2 middle = projection_.pixel(rib.position);
        const Ink ink = inkOf(graphic.color.withAlpha(graphic.color.a * rib.alpha), graphic.blend, placement);
        // The far edge of the last quad becomes the near edge of this one, swapped to keep the
        // corners in order round the outline. The first pass has only one edge to offer, so
        // nothing is added then.
        quad = {quad[3], quad[2], QuadBatch::Corner{middle + side, {1, rib.along}, ink},
                QuadBatch::Corner{middle - side, {0, rib.along}, ink}};
        if (index > 0) batch_.add(region, quad);
    }
}

}  // namespace engine
