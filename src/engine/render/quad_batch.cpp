/*
 * Turns a frame's quads into a few SDL geometry calls. begin() empties the lists, add() appends
 * four corners and extends the last run or opens a new one, and draw() submits the runs in the
 * order they were added, so that later quads paint over earlier ones. The corners of all runs lie
 * in one array, and a single index list, which only grows, serves every run.
 */
#include "engine/render/quad_batch.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/frame_stats.h"

namespace engine {

// Half-transparent red has an alpha of 127.5 and becomes (128, 0, 0, 128), or (128, 0, 0, 0) if
// additive.
Ink Ink::of(Color color, bool additive) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F) * 255;
    const auto channel = [&](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround() is a call for every corner
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * alpha + 0.5F);
    };
    return {channel(color.r), channel(color.g), channel(color.b), additive ? std::uint8_t{0} : channel(1)};
}

void QuadBatch::begin(const PixelBox& output) {
    output_ = clip_ = output;
    paintedPixels_ = 0;
    runs_.clear();
    corners_.clear();
}

void QuadBatch::add(const TextureRegion& region, const Quad& quad) {
    const bool opaque = region.opaque && std::ranges::all_of(quad, [](const Corner& at) { return at.ink.a == 255; });
    if (opaque && fillsOutput(quad)) begin(output_);
    // Only the last run can be extended. Joining an earlier one with the same texture would change
    // what is painted over what.
    if (runs_.empty() || runs_.back().texture != region.texture || runs_.back().clip != clip_) {
        runs_.push_back({region.texture, clip_, corners_.size()});
    }
    runs_.back().count += 4;
    // One see-through quad makes the whole run blend, which leaves its opaque quads looking the
    // same.
    runs_.back().seeThrough |= !opaque;
    for (const Corner& corner : quad) corners_.push_back({corner.pixel, region.at(corner.point), corner.ink});

    const auto clipped = [&](int corner) { return glm::clamp(quad[corner].pixel, clip_.min, clip_.max); };
    const Vec2 diagonal = clipped(2) - clipped(0);
    const Vec2 other = clipped(3) - clipped(1);
    // Half the cross product of the diagonals is the area: 10 by 4 pixels give (10, 4) and (-10,
    // 4), so 80 / 2 = 40.
    paintedPixels_ += std::abs(diagonal.x * other.y - diagonal.y * other.x) / 2;
}

bool QuadBatch::fillsOutput(const Quad& quad) const {
    // A pixel is painted when its middle is covered.
    constexpr float slack = 0.25F;
    const Vec2 min = output_.min + slack;
    const Vec2 max = output_.max - slack;
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = quad;
    return clip_ == output_ && std::max(topLeft.pixel.x, bottomLeft.pixel.x) <= min.x &&
           std::max(topLeft.pixel.y, topRight.pixel.y) <= min.y &&
           std::min(topRight.pixel.x, bottomRight.pixel.x) >= max.x &&
           std::min(bottomLeft.pixel.y, bottomRight.pixel.y) >= max.y;
}

void QuadBatch::draw() {
    for (const Run& run : runs_) draw(run);
    frameStats().quads = static_cast<int>(corners_.size() / 4);
    frameStats().batches = static_cast<int>(runs_.size());
    frameStats().overdraw = paintedPixels_ / (output_.max.x * output_.max.y);
}

void QuadBatch::draw(const Run& run) {
    const glm::ivec2 min(glm::round(run.clip.min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(run.clip.max)) - min, 0);
    const SDL_Rect area{min.x, min.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer_, &area);

    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Without a graphics card, not blending a full-screen backdrop is a real saving.
    const SDL_BlendMode blend = run.seeThrough ? premultiplied : SDL_BLENDMODE_NONE;
    run.texture ? SDL_SetTextureBlendMode(run.texture, blend) : SDL_SetRenderDrawBlendMode(renderer_, blend);

    // Indices count from the run's own first corner, so the list can be reused and is extended
    // only for a longer run than before. With 12 indices it covers two quads and goes on at corner
    // 8.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < run.count; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    static_assert(sizeof(Ink) == sizeof(SDL_Color));
    const Corner& head = corners_[run.first];
    SDL_RenderGeometryRaw(renderer_, run.texture, &head.pixel.x, sizeof(Corner),
                          reinterpret_cast<const SDL_Color*>(&head.ink), sizeof(Corner), &head.point.x, sizeof(Corner),
                          run.count, indices_.data(), run.count / 4 * 6, sizeof(int));
}

}  // namespace engine
