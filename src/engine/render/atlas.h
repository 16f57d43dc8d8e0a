#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// Packs small pictures onto shared textures, so that a screen full of different sprites is drawn in a few calls.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    static bool takes(const Bitmap& bitmap) { return bitmap.width <= maxSide && bitmap.height <= maxSide; }
    TextureRegion add(const Bitmap& bitmap);
    /// Makes the next page ahead of need, since that can take longer than a frame.
    void keepSparePage();

private:
    static constexpr int pageSide = 1024;
    static constexpr int maxSide = 160;

    /// A row of pictures of about one height, filled from the left.
    struct Shelf {
        std::size_t page;
        int top;
        int height;
        int used;
    };

    Shelf& shelfFor(int width, int height);

    SDL_Renderer* renderer_;
    std::vector<Texture> pages_;
    std::vector<Shelf> shelves_;
};

}  // namespace engine
