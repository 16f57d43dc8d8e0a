#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A picture in memory: rows of 0xAARRGGBB from the top, the colour already multiplied by alpha. Filtering such pixels
/// leaves no dark fringe around a shape.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// Both throw an error that names the file.
    static Bitmap load(const std::filesystem::path& png, int maxWidth = INT_MAX, int maxHeight = INT_MAX);
    void save(const std::filesystem::path& png) const;

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::size_t bytes() const { return pixels.size() * sizeof(std::uint32_t); }
    bool opaque() const;

    /// A copy no larger than this one, each pixel the average of the area it covers.
    Bitmap shrunk(int newWidth, int newHeight) const;
    /// The same shape in plain white.
    Bitmap silhouette() const;
    /// The same picture without its colours, and a little darker.
    Bitmap greyed() const;
    /// A copy with the outermost pixels repeated once all round, so that an atlas neighbour never bleeds in.
    Bitmap padded() const;
};

}  // namespace engine
