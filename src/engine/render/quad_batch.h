#pragma once

#include <array>
#include <cstdint>

#include <vector>

#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace engine {

/// A vertex colour, multiplied by its alpha as the textures are. One with no alpha but some colour hides nothing and
/// only adds light, which is why glows and solid sprites can share a batch.
struct Ink {
    std::uint8_t r, g, b, a;

    static Ink of(Color color, bool additive = false);
};

/// A rectangle of output pixels, counted from the top left.
struct PixelBox {
    Vec2 min;
    Vec2 max;

    bool operator==(const PixelBox&) const = default;
};

/// Gathers a frame's quads and hands them to SDL in as few calls as their textures allow. Whatever lies under an opaque
/// quad that fills the whole output is left out, so no screen needs to hide those behind it.
class QuadBatch {
public:
    struct Corner {
        Vec2 pixel;
        Vec2 point;  ///< Of the picture, from (0, 0) at its top left to (1, 1).
        Ink ink;
    };
    /// In order around the edge. A triangle repeats its last corner.
    using Quad = std::array<Corner, 4>;

    explicit QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

    void begin(const PixelBox& output);
    void add(const TextureRegion& region, const Quad& quad);
    /// Limits what is added from now on to a box.
    void clip(const PixelBox& box) { clip_ = box; }
    void draw();

private:
    /// Corners that one call can draw.
    struct Run {
        SDL_Texture* texture;
        PixelBox clip;
        std::size_t first;
        int count = 0;
        bool seeThrough = false;
    };

    bool fillsOutput(const Quad& quad) const;
    void draw(const Run& run);

    SDL_Renderer* renderer_;
    PixelBox output_;
    PixelBox clip_;
    float paintedPixels_ = 0;
    std::vector<Run> runs_;
    std::vector<Corner> corners_;
    std::vector<int> indices_;
};

}  // namespace engine
