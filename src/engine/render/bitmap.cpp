/*
 * Reads and writes PNG files through Cairo and derives altered copies of pictures in memory.
 * Loading and shrinking share one area-averaging routine, which takes raw bytes so that it can
 * read Cairo's buffer as readily as a bitmap's own pixels. The colour arithmetic relies on
 * channels already multiplied by alpha, so channels can be averaged alike and none may end up
 * larger than alpha.
 */
#include "engine/render/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using PngSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// The source pixels that one shrunk pixel covers along an axis, and the share of each.
struct Coverage {
    int first = 0;
    std::vector<float> shares;
};

// Shrinking 5 pixels to 2 gives a span of 2.5. The first result takes pixels 0, 1 and 2 with
// shares 0.4, 0.4 and 0.2, the second starts at pixel 2 with 0.2, 0.4 and 0.4. The shares of one
// result add up to 1, so brightness is kept.
std::vector<Coverage> coverages(int from, int to) {
    std::vector<Coverage> result(to);
    const double span = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * span;
        // Rounding could carry the last end slightly past the source, which would add a share for
        // a pixel that does not exist.
        const double end = std::min<double>(begin + span, from);
        result[i].first = static_cast<int>(begin);
        for (int j = result[i].first; j < end; ++j) {
            result[i].shares.push_back(
                static_cast<float>((std::min(end, j + 1.0) - std::max<double>(begin, j)) / span));
        }
    }
    return result;
}

Bitmap shrunkCopy(const std::uint8_t* bytes, int width, int height, int newWidth, int newHeight) {
    // The clamp never enlarges, turns zero or negative sizes into 1, and lets INT_MAX stand for
    // the full size. The source needs at least one pixel each way.
    Bitmap result(std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    if (result.width == width && result.height == height) {
        std::memcpy(result.pixels.data(), bytes, result.bytes());
        return result;
    }
    const auto columns = coverages(width, result.width);
    const auto rows = coverages(height, result.height);

    // Source rows are first blended into this one row at full width, which is then shrunk
    // sideways. Floats avoid rounding twice.
    std::vector<float> channels(static_cast<std::size_t>(width) * 4);
    float* const row = channels.data();
    for (int y = 0; y < result.height; ++y) {
        std::ranges::fill(channels, 0.0F);
        // Rows must be packed at four bytes a pixel, because the pointer runs on from one source
        // row into the next.
        const auto* in = bytes + static_cast<std::ptrdiff_t>(rows[y].first) * width * 4;
        for (const float share : rows[y].shares) {
            for (int i = 0, count = width * 4; i < count; ++i) row[i] += share * static_cast<float>(*in++);
        }
        auto* out = reinterpret_cast<std::uint8_t*>(&result.at(0, y));
        for (const Coverage& column : columns) {
            // Starting at a half makes the truncating cast round to the nearest: 99.6 becomes
            // 100.1 and is stored as 100.
            float sum[4] = {0.5F, 0.5F, 0.5F, 0.5F};
            const float* pixel = row + static_cast<std::ptrdiff_t>(column.first) * 4;
            for (const float share : column.shares) {
                for (float& channel : sum) channel += share * *pixel++;
            }
            for (const float channel : sum) *out++ = static_cast<std::uint8_t>(channel);
        }
    }
    return result;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::load(const std::filesystem::path& png, int maxWidth, int maxHeight) {
    const PngSurface file(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    const cairo_format_t format = cairo_image_surface_get_format(file.get());
    // Cairo reports failure by a surface in an error state, not by null. Both accepted formats use
    // four bytes a pixel, as shrunkCopy takes for granted.
    if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS ||
        (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24)) {
        throw std::runtime_error("cannot read the picture " + png.string());
    }
    return shrunkCopy(cairo_image_surface_get_data(file.get()), cairo_image_surface_get_width(file.get()),
                      cairo_image_surface_get_height(file.get()), maxWidth, maxHeight);
}

void Bitmap::save(const std::filesystem::path& png) const {
    // Cairo only reads the pixels here, but has no way of taking them as const.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
    // The surface borrows the pixels without copying them, so it must be gone before they are.
    const PngSurface surface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
                             cairo_surface_destroy);
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write the picture " + png.string());
    }
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](std::uint32_t pixel) { return pixel >> 24 == 0xff; });
}

Bitmap Bitmap::shrunk(int newWidth, int newHeight) const {
    return shrunkCopy(reinterpret_cast<const std::uint8_t*>(pixels.data()), width, height, newWidth, newHeight);
}

Bitmap Bitmap::silhouette() const {
    Bitmap result = *this;
    // The multiplication copies alpha into all four bytes: 0x80 becomes 0x80808080, which is white
    // at half strength.
    for (std::uint32_t& pixel : result.pixels) pixel = (pixel >> 24) * 0x01010101u;
    return result;
}

Bitmap Bitmap::greyed() const {
    Bitmap result = *this;
    for (std::uint32_t& pixel : result.pixels) {
        // The weights add up to 192 of 256, so opaque white comes out as 191. The grey therefore
        // never exceeds alpha.
        const std::uint32_t light = ((pixel >> 16 & 0xff) * 58 + (pixel >> 8 & 0xff) * 112 + (pixel & 0xff) * 22) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
    return result;
}

Bitmap Bitmap::padded() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        // The rows above and below the picture clamp to its first and last, so the corners of the
        // border get filled too. An empty picture has no row to repeat.
        const std::uint32_t* row = &at(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &result.at(1, y));
        result.at(0, y) = row[0];
        result.at(width + 1, y) = row[width - 1];
    }
    return result;
}

}  // namespace engine
