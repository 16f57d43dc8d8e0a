#include "engine/render/bitmap.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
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

std::vector<Coverage> coverages(int from, int to) {
    std::vector<Coverage> result(to);
    const double span = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double begin = i * span;
        const double end = std::min<double>(begin + span, from);
        result[i].first = static_cast<int>(begin);
        for (int j = result[i].first; j < end; ++j) {
            result[i].shares.push_back(
                static_cast<float>((std::min(end, j + 1.0) - std::max<double>(begin, j)) / span));
        }
    }
    return result;
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::load(const std::filesystem::path& png) {
    const PngSurface file(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(file.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot read the picture " + png.string());
    }
    Bitmap bitmap(cairo_image_surface_get_width(file.get()), cairo_image_surface_get_height(file.get()));
    const PngSurface target(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy);
    cairo_t* painter = cairo_create(target.get());
    cairo_set_operator(painter, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(painter, file.get(), 0, 0);
    cairo_paint(painter);
    cairo_destroy(painter);
    return bitmap;
}

void Bitmap::save(const std::filesystem::path& png) const {
    // Cairo only reads the pixels here, but has no way of taking them as const.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels.data()));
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
    if (newWidth >= width && newHeight >= height) return *this;
    Bitmap result(std::clamp(newWidth, 1, width), std::clamp(newHeight, 1, height));
    const auto columns = coverages(width, result.width);
    const auto rows = coverages(height, result.height);

    std::vector<float> channels(static_cast<std::size_t>(width) * 4);
    float* const row = channels.data();
    for (int y = 0; y < result.height; ++y) {
        std::ranges::fill(channels, 0.0F);
        const auto* in = reinterpret_cast<const std::uint8_t*>(&at(0, rows[y].first));
        for (const float share : rows[y].shares) {
            for (int i = 0, count = width * 4; i < count; ++i) row[i] += share * static_cast<float>(*in++);
        }
        auto* out = reinterpret_cast<std::uint8_t*>(&result.at(0, y));
        for (const Coverage& column : columns) {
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

Bitmap Bitmap::silhouette() const {
    Bitmap result = *this;
    for (std::uint32_t& pixel : result.pixels) pixel = (pixel >> 24) * 0x01010101u;
    return result;
}

Bitmap Bitmap::greyed() const {
    Bitmap result = *this;
    for (std::uint32_t& pixel : result.pixels) {
        const std::uint32_t light = ((pixel >> 16 & 0xff) * 58 + (pixel >> 8 & 0xff) * 112 + (pixel & 0xff) * 22) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
    return result;
}

Bitmap Bitmap::padded() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        const std::uint32_t* row = &at(0, std::clamp(y - 1, 0, height - 1));
        std::copy_n(row, width, &result.at(1, y));
        result.at(0, y) = row[0];
        result.at(width + 1, y) = row[width - 1];
    }
    return result;
}

}  // namespace engine
