/*
 * Packs bitmaps into texture pages in rows, called shelves, filling each from left to right, and
 * returns the texture coordinates of the bitmap without its border.
 */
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

void Atlas::keepSparePage() {
    const std::size_t used = shelves_.empty() ? 0 : shelves_.back().page + 1;
    if (pages_.size() == used) pages_.emplace_back(renderer_, pageSide, pageSide);
}

Atlas::Shelf& Atlas::shelfFor(int width, int height) {
    const int step = height <= 64 ? 8 : 16;
    // Rounding lets bitmaps of nearly the same height share a shelf: 50 becomes 56 and 70 becomes
    // 80.
    height = (height + step - 1) / step * step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= pageSide) return shelf;
    }
    const int top = shelves_.empty() ? pageSide : shelves_.back().top + shelves_.back().height;
    if (top + height <= pageSide) return shelves_.emplace_back(Shelf{shelves_.back().page, top, height, 0});
    keepSparePage();
    // keepSparePage() has made sure of one page beyond the last one used, so the last page is
    // empty.
    return shelves_.emplace_back(Shelf{pages_.size() - 1, 0, height, 0});
}

}  // namespace engine
