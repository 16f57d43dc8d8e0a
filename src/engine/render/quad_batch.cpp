#include "engine/render/quad_batch.h"

#include <SDL.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/render/frame_stats.h"

namespace engine {

Ink Ink::of(Color color, bool additive) {
    const float alpha = std::clamp(color.a, 0.0F, 1.0F) * 255;
    const auto channel = [&](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * alpha + 0.5F);
    };
    return {channel(color.r), channel(color.g), channel(color.b), additive ? std::uint8_t{0} : channel(1)};
}

void QuadBatch::add(const TextureRegion& region, const Quad& quad) {
    if (region.texture != texture_) flush();
    texture_ = region.texture;
    ++frameStats().quads;
    const auto at = [&](int corner) { return glm::clamp(quad[corner].pixel, clip_.min, clip_.max); };
    const Vec2 diagonal = at(2) - at(0), other = at(3) - at(1);
    frameStats().overdraw += std::abs(diagonal.x * other.y - diagonal.y * other.x) / 2;
    for (const Corner& corner : quad) {
        corners_.push_back({corner.pixel, region.at(corner.point), corner.ink});
        seeThrough_ |= !region.opaque || corner.ink.a != 255;
    }
}

void QuadBatch::clip(const PixelBox& box) {
    flush();
    clip_ = box;
    const glm::ivec2 min(glm::round(box.min));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(box.max)) - min, 0);
    const SDL_Rect area{min.x, min.y, size.x, size.y};
    SDL_RenderSetClipRect(renderer_, &area);
}

void QuadBatch::flush() {
    if (corners_.empty()) return;
    static const SDL_BlendMode premultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    // Without a graphics card, not blending a full-screen backdrop is a real saving.
    SDL_SetTextureBlendMode(texture_, seeThrough_ ? premultiplied : SDL_BLENDMODE_NONE);

    const int cornerCount = static_cast<int>(corners_.size());
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < cornerCount; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    static_assert(sizeof(Ink) == sizeof(SDL_Color));
    const Corner& head = corners_.front();
    SDL_RenderGeometryRaw(renderer_, texture_, &head.pixel.x, sizeof(Corner),
                          reinterpret_cast<const SDL_Color*>(&head.ink), sizeof(Corner), &head.point.x, sizeof(Corner),
                          cornerCount, indices_.data(), cornerCount / 4 * 6, sizeof(int));
    ++frameStats().batches;
    corners_.clear();
    seeThrough_ = false;
}

}  // namespace engine
