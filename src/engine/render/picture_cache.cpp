#include "engine/render/picture_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/draw/preload.h"
#include "engine/render/frame_stats.h"

namespace engine {
namespace {

constexpr std::size_t pictureBudget = 28 << 20;
constexpr float tolerableStretch = 1.2F;
constexpr std::chrono::milliseconds preloadTimePerFrame{4};
/// Effects this small are often drawn enlarged, so they are preloaded in full.
constexpr float smallPictureArea = 256 * 256;

}  // namespace

int detailLevel(float magnification) { return std::ilogb(std::max(magnification, 0.001F) / tolerableStretch) + 1; }

void PictureCache::beginFrame(float usualScale) {
    ++frame_;
    // Dragging the window's corner must not rebuild everything on every frame.
    if (usualScale > usualScale_ * tolerableStretch || usualScale < usualScale_ / tolerableStretch) {
        usualScale_ = usualScale;
        for (Entry& entry : entries_) entry = {.source = std::move(entry.source), .lastUsed = entry.lastUsed};
        atlas_ = Atlas(renderer_);
        white_ = atlas_.add(Bitmap(2, 2, 0xffffffff));
    }
    preload();
    if (std::exchange(grown_, false)) keepToBudget();
}

TextureRegion PictureCache::region(Picture picture, float scale, Finish finish) {
    if (!picture) return white_;
    const int level = std::clamp(detailLevel(std::min(scale, 1.0F) / usualScale_), lowestLevel, highestLevel);
    TextureRegion& region = use(picture).regions[level - lowestLevel][static_cast<int>(finish)];
    if (!region.texture) region = upload(picture, level, finish);
    return region;
}

PictureCache::Entry& PictureCache::use(Picture picture) {
    if (picture.id() >= std::ssize(entries_)) entries_.resize(picture.id() + 1);
    Entry& entry = entries_[picture.id()];
    entry.lastUsed = frame_;
    return entry;
}

glm::ivec2 PictureCache::sizeAt(Picture picture, int level) const {
    return glm::max(glm::round(picture.size() * std::min(std::ldexp(usualScale_, level), 1.0F)), 1.0F);
}

bool PictureCache::decode(Picture picture, glm::ivec2 size) {
    Bitmap& source = use(picture).source;
    if (source.width >= size.x && source.height >= size.y) return false;
    source = Bitmap::load(picture.file()).shrunk(size.x, size.y);
    grown_ = true;
    return true;
}

TextureRegion PictureCache::upload(Picture picture, int level, Finish finish) {
    const glm::ivec2 size = sizeAt(picture, level);
    if (decode(picture, size)) frameStats().latePictures.push_back(picture);
    Entry& entry = use(picture);
    Bitmap bitmap = entry.source.shrunk(size.x, size.y);
    if (finish == Finish::Silhouette) bitmap = bitmap.silhouette();
    if (finish == Finish::Grey) bitmap = bitmap.greyed();
    if (Atlas::takes(bitmap)) return atlas_.add(bitmap);

    entry.textureBytes += bitmap.bytes();
    grown_ = true;
    const bool opaque = bitmap.opaque();
    if (opaque) entry.source = {};  // A backdrop never flashes.
    return {.texture = entry.ownTextures.emplace_back(renderer_, bitmap).get(), .opaque = opaque};
}

void PictureCache::preload() {
    const auto deadline = std::chrono::steady_clock::now() + preloadTimePerFrame;
    while (std::chrono::steady_clock::now() < deadline) {
        const Picture picture = nextPictureToPreload();
        if (!picture) return;
        ++frameStats().preloaded;
        const Vec2 full = picture.size();
        if (use(picture).bytes() > 0) continue;
        decode(picture, full.x * full.y <= smallPictureArea ? glm::ivec2(full) : sizeAt(picture, 0));
    }
}

void PictureCache::keepToBudget() {
    std::size_t total = 0;
    std::vector<Entry*> idle;
    for (Entry& entry : entries_) {
        total += entry.bytes();
        if (entry.bytes() > 0 && entry.lastUsed < frame_ - 1) idle.push_back(&entry);
    }
    std::ranges::sort(idle, {}, &Entry::lastUsed);
    for (auto next = idle.begin(); total > pictureBudget && next != idle.end(); ++next) {
        total -= (*next)->bytes();
        (*next)->release();
    }
}

void PictureCache::Entry::release() {
    for (auto& level : regions) {
        for (TextureRegion& region : level) {
            if (std::ranges::find(ownTextures, region.texture, &Texture::get) != ownTextures.end()) region = {};
        }
    }
    ownTextures.clear();
    textureBytes = 0;
    source = {};
}

}  // namespace engine
