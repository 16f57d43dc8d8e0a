#include "engine/render/atlas.h"

namespace engine {

TextureRegion Atlas::add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.padded();
    Shelf& shelf = shelfFor(padded.width, padded.height);
    Texture& page = pages_[shelf.page];
    page.write(padded, shelf.used, shelf.top);
    const Vec2 corner(shelf.used + 1, shelf.top + 1);
    shelf.used += padded.width;
    return {page.get(), corner / float{pageSide}, (corner + Vec2(bitmap.width, bitmap.height)) / float{pageSide}};
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    const int step = height <= 64 ? 8 : 16;
    height = (height + step - 1) / step * step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= pageSide) return shelf;
    }
    int top = shelves_.empty() ? pageSide : shelves_.back().top + shelves_.back().height;
    if (top + height > pageSide) {
        pages_.emplace_back(renderer_, pageSide, pageSide);
        top = 0;
    }
    return shelves_.emplace_back(Shelf{pages_.size() - 1, top, height, 0});
}

}  // namespace engine
