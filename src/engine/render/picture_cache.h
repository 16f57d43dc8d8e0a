#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/content/picture.h"
#include "engine/render/atlas.h"
#include "engine/render/picture_loader.h"

namespace engine {

/// The forms in which a picture can be drawn.
enum class Finish { Plain, Silhouette, Grey };

/// What to do when a picture is needed sharper than it was loaded: stretch it until the better one arrives, or wait.
enum class Haste { KeepTime, KeepQuality };

/// The power of two by which to scale something that is drawn `magnification` times its usual size. A slight
/// enlargement is put up with, and nothing is shrunk to under half by the device's own crude filter.
int detailLevel(float magnification);

/// Textures for pictures, each shrunk beforehand to about the size at which it is drawn. Small ones stay in the atlas
/// for good; the memory of the rest is kept to a budget by dropping those longest unused. What was
/// preloaded last is spared, however long it waits to be drawn.
class PictureCache {
public:
    PictureCache(SDL_Renderer* renderer, Haste haste) : renderer_(renderer), haste_(haste), atlas_(renderer) {}

    /// `usualScale` is the output pixels to a pixel of art that is drawn at its own size. Also sees to preloading.
    void beginFrame(float usualScale);
    /// For a picture drawn at `scale` output pixels to one of its own. No picture gives plain white.
    TextureRegion region(Picture picture, float scale, Finish finish = Finish::Plain);
    /// Has a picture decoded in the background, since it will soon be drawn.
    void expect(Picture picture);

private:
    static constexpr int lowestLevel = -3;
    static constexpr int highestLevel = 3;
    static constexpr int finishCount = 3;

    struct Entry {
        /// Kept so that other finishes and lower levels need no second decoding.
        Bitmap source;
        std::array<std::array<TextureRegion, finishCount>, highestLevel - lowestLevel + 1> regions;
        std::vector<Texture> ownTextures;
        std::size_t textureBytes = 0;
        std::int64_t lastUsed = 0;
        std::int64_t preloaded = 0;  ///< The frame that last asked for it.

        std::size_t bytes() const { return source.bytes() + textureBytes; }
        void release();
    };

    Entry& use(Picture picture);
    glm::ivec2 sizeAt(Picture picture, int level) const;
    glm::ivec2 sourceSize(Picture picture, int level) const;
    void keepSource(Entry& entry, Bitmap source);
    TextureRegion regionAt(Picture picture, int level, Finish finish);
    TextureRegion upload(Entry& entry, glm::ivec2 size, Finish finish);
    void preload();
    void keepToBudget();

    SDL_Renderer* renderer_;
    Haste haste_;
    Atlas atlas_;
    PictureLoader loader_;
    std::deque<Entry> entries_;  ///< By picture id.
    float usualScale_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t lastPreload_ = -1;
    bool grown_ = false;
};

}  // namespace engine
