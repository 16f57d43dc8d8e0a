#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Where a picture lies on the graphics device.
struct TextureRegion {
    SDL_Texture* texture = nullptr;  ///< None is plain white, which is far cheaper to paint.
    Vec2 topLeft{0};
    Vec2 bottomRight{1};
    bool opaque = false;

    /// The texture coordinate of a point of the picture, given from (0, 0) at its top left to (1, 1).
    Vec2 at(Vec2 point) const { return topLeft + (bottomRight - topLeft) * point; }
};

/// A texture on the graphics device, smoothly filtered.
class Texture {
public:
    Texture(SDL_Renderer* renderer, int width, int height);
    Texture(SDL_Renderer* renderer, const Bitmap& bitmap);

    void write(const Bitmap& bitmap, int x, int y);
    SDL_Texture* get() const { return texture_.get(); }

private:
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture_;
};

}  // namespace engine
