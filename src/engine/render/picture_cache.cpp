/*
 * Keeps decoded pictures and the textures made from them, by level of detail and finish. A request
 * is turned into a level, answered with a ready texture if there is one, and otherwise made from
 * the decoded source, which is read from file when it is missing or too small. Small results share
 * atlas pages, and larger ones get textures that count towards a memory budget. The start of a
 * frame settles the scale, takes in what was decoded in the background and then frees idle
 * pictures.
 */
#include "engine/render/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/preload.h"
#include "engine/objects/camera.h"
#include "engine/render/frame_stats.h"

namespace engine {
namespace {

/// In bytes for each pixel of the output: 31 MB at 540 x 960.
constexpr float pictureBudget = 60;
constexpr float tolerableStretch = 1.2F;
/// Effects this small are often drawn enlarged, so they are decoded in full.
constexpr float smallPictureArea = 128 * 128;

}  // namespace

// Each level doubles the scale, and a texture may be stretched by the tolerance before the next
// one is used: 1.0 gives level 0, 1.3 gives 1, 2.5 gives 2 and 0.5 gives -1. The floor keeps zero
// away from the logarithm.
int detailLevel(float magnification) { return std::ilogb(std::max(magnification, 0.001F) / tolerableStretch) + 1; }

void PictureCache::beginFrame(float usualScale) {
    ++frame_;
    // Dragging the window's corner must not rebuild everything on every frame.
    if (usualScale > usualScale_ * tolerableStretch || usualScale < usualScale_ / tolerableStretch) {
        usualScale_ = usualScale;
        // Regions made for the old scale must go along with the atlas they may point into. The
        // decoded sources stay, which saves reading files again where they are large enough.
        for (Entry& entry : entries_)
            entry = {.source = std::move(entry.source), .lastUsed = entry.lastUsed, .preloaded = entry.preloaded};
        atlas_ = Atlas(renderer_);
    }
    preload();
    if (std::exchange(grown_, false)) keepToBudget();
}

TextureRegion PictureCache::region(Picture picture, float scale, Finish finish) {
    if (!picture) return {.opaque = true};
    // Detail beyond the picture's own pixels is pointless, hence the cap at 1. With a usual scale
    // of 0.5, a scale of 1 gives level 1.
    return regionAt(picture, std::clamp(detailLevel(std::min(scale, 1.0F) / usualScale_), lowestLevel, highestLevel),
                    finish);
}

TextureRegion PictureCache::regionAt(Picture picture, int level, Finish finish) {
    Entry& entry = use(picture);
    TextureRegion& made = entry.regions[level - lowestLevel][static_cast<int>(finish)];
    if (made.texture) return made;

    const glm::ivec2 size = sizeAt(picture, level);
    if (entry.source.width < size.x || entry.source.height < size.y) {
        const bool loaded = entry.bytes() > 0;
        // Rather than stall the frame, the sharper source is requested and the usual level shown
        // meanwhile. The call to itself ends there, since level 0 never takes this branch.
        if (loaded && level != 0 && haste_ == Haste::KeepTime) {
            loader_.request(picture, sourceSize(picture, level));
            return regionAt(picture, 0, finish);
        }
        // Reading again for more detail does not count as late.
        if (!loaded) frameStats().latePictures.push_back(picture);
        const glm::ivec2 source = sourceSize(picture, level);
        keepSource(entry, Bitmap::load(picture.file(), source.x, source.y));
    }
    made = upload(entry, size, finish);
    // A backdrop never flashes, and what has been enlarged seldom does.
    if (made.opaque) {
        // Another level or finish of this picture will need its file again.
        entry.source = {};
    } else if (const glm::ivec2 usual = sourceSize(picture, 0); level > 0 && entry.textureBytes > 0) {
        entry.source = entry.source.shrunk(usual.x, usual.y);
    }
    return made;
}

void PictureCache::expect(Picture picture) {
    // Calling use also marks the picture as used in this frame, which protects it from being freed
    // as idle.
    if (picture && use(picture).bytes() == 0) loader_.request(picture, sourceSize(picture, 0));
}

PictureCache::Entry& PictureCache::use(Picture picture) {
    // Growing the list moves the entries, so a reference from an earlier call may not outlive this
    // one.
    if (picture.id() >= std::ssize(entries_)) entries_.resize(picture.id() + 1);
    Entry& entry = entries_[picture.id()];
    entry.lastUsed = frame_;
    return entry;
}

glm::ivec2 PictureCache::sizeAt(Picture picture, int level) const {
    // With a usual scale of 0.5, a 100 by 60 picture is 25 by 15 at level -1 and full size from
    // level 1 up.
    return glm::max(glm::round(picture.size() * std::min(std::ldexp(usualScale_, level), 1.0F)), 1.0F);
}

glm::ivec2 PictureCache::sourceSize(Picture picture, int level) const {
    const Vec2 full = picture.size();
    // A source is never decoded below level 0, so that the smaller levels can be made from it.
    return full.x * full.y <= smallPictureArea ? glm::ivec2(full) : sizeAt(picture, std::max(level, 0));
}

void PictureCache::keepSource(Entry& entry, Bitmap source) {
    // A smaller or equal picture arriving late must not replace a better source.
    if (source.bytes() <= entry.source.bytes()) return;
    entry.source = std::move(source);
    grown_ = true;
}

TextureRegion PictureCache::upload(Entry& entry, glm::ivec2 size, Finish finish) {
    Bitmap bitmap = entry.source.shrunk(size.x, size.y);
    if (finish == Finish::Silhouette) bitmap = bitmap.silhouette();
    if (finish == Finish::Grey) bitmap = bitmap.greyed();
    if (Atlas::takes(bitmap)) return atlas_.add(bitmap);

    // Atlas pictures are not charged, because releasing an entry cannot give their space back.
    entry.textureBytes += bitmap.bytes();
    grown_ = true;
    return {.texture = entry.ownTextures.emplace_back(renderer_, bitmap).get(), .opaque = bitmap.opaque()};
}

void PictureCache::preload() {
    while (const Picture picture = nextPictureToPreload()) {
        expect(picture);
        // Pictures preloaded in one frame share its number. They are spared from the budget until
        // a later frame preloads others.
        use(picture).preloaded = lastPreload_ = frame_;
        atlas_.keepSparePage();
    }
    for (auto& [picture, bitmap] : loader_.collect()) {
        Entry& entry = use(picture);
        // One that was needed before it arrived has been read on the spot.
        if (entry.bytes() == 0 || bitmap.width > sourceSize(picture, 0).x) keepSource(entry, std::move(bitmap));
    }
    frameStats().stillLoading = loader_.busy();
}

void PictureCache::keepToBudget() {
    const Vec2 output = canvasSize * usualScale_;
    const auto budget = static_cast<std::size_t>(std::max(output.x * output.y, 540.0F * 960) * pictureBudget);
    std::size_t total = 0;
    std::vector<Entry*> idle;
    for (Entry& entry : entries_) {
        total += entry.bytes();
        // This runs before the new frame is painted, so pictures used in the previous frame still
        // count as in use.
        if (entry.bytes() > 0 && entry.lastUsed < frame_ - 1 && entry.preloaded != lastPreload_) idle.push_back(&entry);
    }
    std::ranges::sort(idle, {}, &Entry::lastUsed);
    // The longest unused go first. The total can stay over budget when everything left is in use.
    for (auto next = idle.begin(); total > budget && next != idle.end(); ++next) {
        total -= (*next)->bytes();
        (*next)->release();
    }
}

void PictureCache::Entry::release() {
    for (auto& level : regions) {
        for (TextureRegion& region : level) {
            // Only regions on the entry's own textures are cleared, and before those textures are
            // destroyed. Regions in the atlas remain valid.
            if (std::ranges::find(ownTextures, region.texture, &Texture::get) != ownTextures.end()) region = {};
        }
    }
    ownTextures.clear();
    textureBytes = 0;
    source = {};
}

}  // namespace engine
