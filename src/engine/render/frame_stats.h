#pragma once

#include <vector>

#include "engine/content/picture.h"

namespace engine {

/// What it took to draw one frame.
struct FrameStats {
    int quads = 0;
    int batches = 0;
    /// How many times over the picture's pixels were painted.
    float overdraw = 0;
    int textsTypeset = 0;
    /// Whether pictures are still being decoded for later frames.
    bool stillLoading = false;
    /// Pictures that had to be read from their files on the spot, because nothing had preloaded them.
    std::vector<Picture> latePictures;
};

/// Of the frame that is being drawn, or else of the last.
inline FrameStats& frameStats() {
    static FrameStats stats;
    return stats;
}

}  // namespace engine
