/*
 * Lays out a label's text with Pango and paints it with Cairo. The constructor takes out the tags,
 * tries the full size, shrinks the text if it overflows its box and, where wrapping is on, finally
 * allows breaks inside words. Each layOut() rebuilds lines_ and extent_, which overflows(),
 * origin() and paint() read, so these describe the latest attempt. paint() measures the ink first,
 * then draws outlines and letters into a bitmap and returns it with its offset from the middle of
 * the box.
 */
#include "engine/render/typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <utility>

#include "engine/draw/label.h"

/// The font libraries keep their caches until the process ends, in a form that LeakSanitizer takes for lost.
// NOLINTNEXTLINE(clang-diagnostic-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libpango\nleak:strdup\n"; }
// NOLINTNEXTLINE(clang-diagnostic-reserved-identifier)
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace engine {
namespace {

// Lines are spaced by their size alone. The CJK faces ask for far more room than Play, and going by them would move a
// label's text up and down with the language.
constexpr float lineHeight = 1.16F;
// Two lines of size 20 are 23.2 apart, with their baselines at 18.4 and 41.6.
constexpr float lineAscent = 0.92F;

// Made once and shared by all layouts. Hinting and rounded positions are turned off because text
// is measured in canvas units but painted at any scale, and its widths must stay in proportion.
PangoContext* textContext() {
    static PangoContext* const context = [] {
        PangoContext* made = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made, false);
        return made;
    }();
    return context;
}

/// The same character is drawn differently from country to country.
const char* fontFamilies(std::string_view language) {
    if (language.starts_with("ko")) return "Play,Noto Sans CJK KR";
    if (language.starts_with("ja")) return "Play,Noto Sans CJK JP";
    if (language == "zh-tw") return "Play,Noto Sans CJK TC";
    return "Play,Noto Sans CJK SC";
}

float fromPango(int units) { return static_cast<float>(units) / PANGO_SCALE; }
// Pango counts in 1024ths of a unit, so 12.5 becomes 12800. Smaller fractions are cut off.
int toPango(float length) { return static_cast<int>(length * PANGO_SCALE); }

/// Korean is read word by word, but the Unicode rules would break a line between any two syllables.
void keepWordsWhole(std::string_view text, PangoAttrList* attributes) {
    // Each stretch between spaces or newlines is barred from breaking: "ab cd" gives the byte
    // ranges 0 to 2 and 3 to 5.
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
        PangoAttribute* word = pango_attr_allow_breaks_new(false);
        word->start_index = static_cast<guint>(begin);
        word->end_index = static_cast<guint>(end);
        pango_attr_list_insert(attributes, word);
        begin = end + 1;
    }
}

std::string validUtf8(const std::string& text) {
    // Pango needs valid UTF-8. The repair comes before the tags are parsed, so that the spans
    // count bytes of the repaired text.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
    return valid.get();
}

}  // namespace

// The label's own alpha is left out, so a label that fades keeps asking for the same text. The
// alignment becomes the share of spare width to the left of a line, 1 for Right.
TextRequest TextRequest::of(const Label& label) {
    return {.text = label.text(),
            .language = label.language.empty() ? textLanguage() : label.language,
            .box = label.object().size,
            .align = static_cast<float>(label.align) / static_cast<float>(Align::Right),
            .size = label.fontSize,
            .smallestSize = label.minFontSize,
            .outline = label.outline,
            .color = label.color.withAlpha(1),
            .outlineColor = label.outlineColor,
            .wrap = label.wrap};
}

Typesetter::Typesetter(TextRequest request)
    : request_(std::move(request)),
      text_(RichText::parse(validUtf8(request_.text))),
      layout_(pango_layout_new(textContext()), g_object_unref) {
    pango_layout_set_text(layout_.get(), text_.plain.data(), static_cast<int>(text_.plain.size()));
    // Without a width, lines end only at the newlines in the text.
    if (request_.wrap && request_.box.x > 0) pango_layout_set_width(layout_.get(), toPango(request_.box.x));
    layOut(1);
    if (overflows() && request_.smallestSize < request_.size) shrinkToFit();
    if (overflows() && request_.wrap) {
        // Breaking inside a word is the last resort, after shrinking.
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        layOut(shrink_);
    }
}

bool Typesetter::overflows() const {
    // A line's box is taller than its letters, and the difference may stick out unseen.
    const Vec2 room = request_.box + Vec2(0.5F, fittedSize() * (lineHeight - 1) + 0.5F);
    // A side of zero sets no limit. At a fitted size of 20, a box 20 high has room for 23.7,
    // enough for one line of 23.2.
    return (request_.box.x > 0 && extent_.x > room.x) || (request_.box.y > 0 && extent_.y > room.y);
}

bool Typesetter::splitsWord() const { return pango_layout_get_wrap(layout_.get()) == PANGO_WRAP_WORD_CHAR; }

int Typesetter::missingGlyphs() const { return pango_layout_get_unknown_glyphs_count(layout_.get()); }

void Typesetter::shrinkToFit() {
    // Sizes are tried from a short ladder, because every new size is a new font to load.
    constexpr float rung = 2;
    // A binary search between a step known to overflow and one taken to fit. From 30 down to 10
    // the steps are 15 and 5: it may try 20, which fits, 24, which does not, and 22, which fits
    // and is kept.
    int tooBig = static_cast<int>(std::ceil(request_.size / rung));
    int fits = static_cast<int>(request_.smallestSize / rung);
    const auto shrinkAt = [&](int step) {
        return std::max(static_cast<float>(step) * rung, request_.smallestSize) / request_.size;
    };
    while (tooBig - fits > 1) {
        const int middle = (tooBig + fits) / 2;
        layOut(shrinkAt(middle));
        (overflows() ? tooBig : fits) = middle;
    }
    // The last size tried may have been one that overflowed, so the chosen one is laid out again.
    layOut(shrinkAt(fits));
}

void Typesetter::layOut(float shrink) {
    shrink_ = shrink;
    const auto sizeOf = [&](const RichText::Span& span) {
        // Tagged sizes shrink in proportion: when a label of 30 is set at 20, its <size=60> comes
        // out at 40.
        return std::clamp(span.size.value_or(request_.size) * shrink, 1.0F, 1000.0F);
    };

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_family_new(fontFamilies(request_.language)));
    pango_attr_list_insert(attributes, pango_attr_language_new(pango_language_from_string(request_.language.c_str())));
    pango_attr_list_insert(attributes, pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (request_.language.starts_with("ko")) keepWordsWhole(text_.plain, attributes);
    // The first byte of a span serves as its red value just to make neighbours differ. paint()
    // looks up one span for each run, so a run must not reach across two.
    for (const RichText::Span& span : text_.spans) {
        // Runs are split where the foreground changes; their colour itself is read from the span when painting.
        for (PangoAttribute* attribute : {pango_attr_size_new_absolute(toPango(sizeOf(span))),
                                          pango_attr_foreground_new(static_cast<guint16>(span.begin), 0, 0)}) {
            attribute->start_index = static_cast<guint>(span.begin);
            attribute->end_index = static_cast<guint>(span.end);
            // The list takes over the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        }
    }
    pango_layout_set_attributes(layout_.get(), attributes);
    pango_attr_list_unref(attributes);

    lines_.clear();
    extent_ = {0, 0};
    for (GSList* node = pango_layout_get_lines_readonly(layout_.get()); node; node = node->next) {
        auto* line = static_cast<PangoLayoutLine*>(node->data);
        const auto begin = static_cast<std::size_t>(line->start_index);
        float size = 0;
        for (const RichText::Span& span : text_.spans) {
            // The largest size on a line sets its height. An empty line counts as one byte long
            // and so takes the size of the span that holds its newline.
            if (span.end > begin && span.begin < begin + std::max(line->length, 1)) size = std::max(size, sizeOf(span));
        }
        // An empty line after a final newline lies in no span.
        if (size == 0) size = fittedSize();
        PangoRectangle logical;
        pango_layout_line_get_extents(line, nullptr, &logical);
        lines_.push_back({fromPango(logical.width), extent_.y + size * lineAscent});
        extent_ = {std::max(extent_.x, lines_.back().width), extent_.y + size * lineHeight};
    }
}

Vec2 Typesetter::origin(const Line& line) const {
    return (request_.box - Vec2(line.width, extent_.y)) * Vec2(request_.align, 0.5F) - request_.box / 2.0F +
           Vec2(0, line.baseline);
}

Typesetter::Painting Typesetter::paint(float pixelsPerUnit) const {
    struct Run {
        PangoGlyphItem* item;
        Vec2 origin;
        Color color;
    };
    std::vector<Run> runs;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // lines_ was built from this same list, so the two are walked in step.
    GSList* node = pango_layout_get_lines_readonly(layout_.get());
    for (const Line& line : lines_) {
        Vec2 pen = origin(line);
        pen.y = std::round(pen.y * pixelsPerUnit) / pixelsPerUnit;  // A baseline between two pixel rows is blurred.
        for (GSList* run = static_cast<PangoLayoutLine*>(node->data)->runs; run; run = run->next) {
            auto* item = static_cast<PangoGlyphItem*>(run->data);
            // Finds the first span that ends beyond the run's first byte. With ends at 2 and 3,
            // byte 2 belongs to the second.
            const auto span = std::ranges::upper_bound(text_.spans, static_cast<std::size_t>(item->item->offset), {},
                                                       &RichText::Span::end);
            runs.push_back({item, pen, span->color.value_or(request_.color)});
            PangoRectangle ink;
            pango_glyph_string_extents(item->glyphs, item->item->analysis.font, &ink, nullptr);
            // Ink is measured from the pen, on the baseline, and not from the line's box, since
            // letters may reach outside it.
            min = glm::min(min, pen + Vec2(fromPango(ink.x), fromPango(ink.y)));
            max = glm::max(max, pen + Vec2(fromPango(ink.x + ink.width), fromPango(ink.y + ink.height)));
            pen.x += fromPango(pango_glyph_string_get_width(item->glyphs));
        }
        node = node->next;
    }
    // Text without glyphs still needs a bitmap that can become a texture, and that cannot have a
    // side of zero.
    if (runs.empty()) return {Bitmap(1, 1), {0, 0}};

    constexpr float largestSide = 4096;
    const float outline = request_.outline * shrink_;
    // A spare pixel on each side leaves room for soft edges. Ink from -30.2 to 30.4 at one pixel
    // to a unit runs from -32 to 32 and takes 64 pixels.
    const Vec2 topLeft = glm::floor((min - outline) * pixelsPerUnit) - 1.0F;
    const glm::ivec2 size(glm::min(glm::ceil((max + outline) * pixelsPerUnit) + 1.0F - topLeft, largestSide));
    Painting painting{Bitmap(size.x, size.y), topLeft};

    // Cairo draws straight into the bitmap's own memory, so the bitmap has to outlive the surface.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(painting.bitmap.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, size.x, size.y, size.x * 4);
    cairo_t* painter = cairo_create(surface);
    cairo_translate(painter, -topLeft.x, -topLeft.y);
    cairo_scale(painter, pixelsPerUnit, pixelsPerUnit);
    cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);
    // A stroke lies half inside the letter, where the fill covers it, so it is made twice as wide
    // as the outline.
    cairo_set_line_width(painter, outline * 2);
    const auto trace = [&](const Run& run, Color color) {
        cairo_move_to(painter, run.origin.x, run.origin.y);
        pango_cairo_glyph_string_path(painter, run.item->item->analysis.font, run.item->glyphs);
        cairo_set_source_rgba(painter, color.r, color.g, color.b, color.a);
    };
    if (outline > 0) {
        // All outlines come before the first fill, or a letter's outline would run over its
        // neighbour.
        for (const Run& run : runs) {
            trace(run, request_.outlineColor * Color::white.withAlpha(run.color.a));
            cairo_stroke(painter);
        }
    }
    for (const Run& run : runs) {
        trace(run, run.color);
        cairo_fill(painter);
    }
    // Destroying the surface completes any drawing still pending before the pixels are handed
    // over.
    cairo_destroy(painter);
    cairo_surface_destroy(surface);
    return painting;
}

}  // namespace engine
