/*
 * Lays out, paints and runs the box that tells the player why the program cannot start. The
 * constructor measures the wrapped texts with Pango and fixes the box's size from them; button,
 * onButton and paint derive their places from that size, so what is drawn and what can be pressed
 * agree. Painting goes through cairo into a bitmap in memory. showRefusal copies that bitmap to a
 * plain SDL window and waits for events, repainting when the button rises or sinks or the window
 * is exposed.
 */
#include "engine/host/refusal_box.h"

#include <SDL.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "engine/base/color.h"
#include "engine/host/display.h"

namespace engine {
namespace {

constexpr int margin = 28;
constexpr int titleSize = 24;
constexpr int reasonSize = 17;
constexpr int buttonTextSize = 20;
constexpr int titleGap = 10;
constexpr glm::ivec2 buttonSize{150, 46};
constexpr int buttonLip = 4;  ///< How far the button stands up, and sinks when it is held.
constexpr int corner = 12;

constexpr Color panelTop = Color::hex(0x18245A);
constexpr Color panelBottom = Color::hex(0x0B1230);
constexpr Color panelEdge = Color::hex(0x3C52A6);
constexpr Color titleColor = Color::white;
constexpr Color reasonColor = Color::hex(0xA8CCFF);
constexpr Color buttonFace = Color::hex(0xFF9A1F);
constexpr Color buttonShine = Color::hex(0xFFC266);
constexpr Color buttonSide = Color::hex(0xB35600);
constexpr Color buttonInk = Color::hex(0x7A3000);

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

/// A path from the environment need not be UTF-8, and Pango drops a text that is not.
std::string validUtf8(const std::string& text) {
    // GLib returns a new string with the invalid bytes replaced, which must be freed with g_free.
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), g_free);
    return valid.get();
}

// Both measuring and drawing come through here, so a text takes the same space in each as long as
// size and line width match. A line width of -1 leaves the text unwrapped.
Layout layOut(cairo_t* painter, const std::string& text, int size, int lineWidth = -1) {
    Layout layout(pango_cairo_create_layout(painter), g_object_unref);
    // Pango tries the families in the order given, so the second serves characters that the first
    // lacks.
    PangoFontDescription* font = pango_font_description_from_string("Play,Noto Sans CJK SC Bold");
    // An absolute size is in pixels whatever the screen's resolution. Pango counts in units of
    // 1/1024, so 24 becomes 24576.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    if (lineWidth > 0) pango_layout_set_width(layout.get(), lineWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // A path broken inside a word must not seem to have a hyphen there.
    PangoAttrList* attributes = pango_attr_list_new();
    // The list takes over the attribute, which is therefore not freed here, while the list itself
    // is shared with the layout and our own reference is dropped below.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), validUtf8(text).c_str(), -1);
    return layout;
}

glm::ivec2 extentOf(const Layout& layout) {
    glm::ivec2 extent;
    pango_layout_get_pixel_size(layout.get(), &extent.x, &extent.y);
    return extent;
}

/// The cairo drawing of a bitmap, whose pixels are cairo's own premultiplied ARGB.
struct Canvas {
    // The surface draws straight into the bitmap's pixels without a copy, so the bitmap must
    // outlive the canvas and keep its storage.
    explicit Canvas(Bitmap& bitmap)
        : surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                      CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                      bitmap.width * 4)),
          painter(cairo_create(surface)) {}
    // A copy would destroy the same painter and surface twice.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas() {
        cairo_destroy(painter);
        cairo_surface_destroy(surface);
    }

    // The box is left, top, width and height. The four arcs run clockwise from the top right
    // corner, and cairo joins each to the next with a straight side.
    void roundedRectangle(glm::vec4 box, double radius) const {
        // Without a new sub-path, cairo would draw a line from any current point to the first arc.
        cairo_new_sub_path(painter);
        cairo_arc(painter, box.x + box.z - radius, box.y + radius, radius, -G_PI / 2, 0);
        cairo_arc(painter, box.x + box.z - radius, box.y + box.w - radius, radius, 0, G_PI / 2);
        cairo_arc(painter, box.x + radius, box.y + box.w - radius, radius, G_PI / 2, G_PI);
        cairo_arc(painter, box.x + radius, box.y + radius, radius, G_PI, 3 * G_PI / 2);
        cairo_close_path(painter);
    }
    void fill(Color color) const {
        cairo_set_source_rgba(painter, color.r, color.g, color.b, color.a);
        // Filling also clears the path, so the next shape starts afresh.
        cairo_fill(painter);
    }
    void write(const std::string& text, int size, Color color, glm::ivec2 topLeft, int lineWidth = -1) const {
        const Layout layout = layOut(painter, text, size, lineWidth);
        cairo_move_to(painter, topLeft.x, topLeft.y);
        cairo_set_source_rgba(painter, color.r, color.g, color.b, color.a);
        pango_cairo_show_layout(painter, layout.get());
    }

    // Stays declared before the painter, which is created from it: members are initialised in the
    // order of declaration.
    cairo_surface_t* surface;
    cairo_t* painter;
};

bool closesTheBox(SDL_Keycode key) {
    return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
}

/// Where the pointer is in the box, for a press, a move or a release of the mouse's first button or of a finger.
std::optional<glm::ivec2> pointerAt(const SDL_Event& event, SDL_Window* window, glm::ivec2 size) {
    glm::ivec2 shown{1};
    SDL_GetWindowSize(window, &shown.x, &shown.y);
    // A window manager may give the window another size than was asked for. If a box 460 wide is
    // shown 920 wide, a press at x 400 belongs to 200 in the box. The floor of 1 avoids a division
    // by zero.
    const Vec2 scale = Vec2(size) / Vec2(glm::max(shown, 1));
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return Vec2(event.button.x, event.button.y) * scale;
        case SDL_MOUSEMOTION: return Vec2(event.motion.x, event.motion.y) * scale;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        // Finger positions are already shares of the window, so the box's size alone scales them.
        case SDL_FINGERMOTION: return Vec2(event.tfinger.x, event.tfinger.y) * Vec2(size);
        default: return std::nullopt;
    }
}

}  // namespace

RefusalBox::RefusalBox(std::string title, std::string reason, int width)
    : title_(std::move(title)), reasonText_(std::move(reason)) {
    // There is always room for the button and its margins: 150 + 2 * 28 = 206 at least.
    width = std::max(width, buttonSize.x + 2 * margin);
    // Pango needs a cairo context to measure with, and nothing is drawn on this one.
    Bitmap scratch(1, 1);
    const Canvas canvas(scratch);
    const int titleHeight = extentOf(layOut(canvas.painter, title_, titleSize, width - 2 * margin)).y;
    const glm::ivec2 lines = extentOf(layOut(canvas.painter, reasonText_, reasonSize, width - 2 * margin));
    reason_ = {margin, margin + titleHeight + titleGap, lines};
    // With a title 30 high and a reason 40 high, the reason starts at 28 + 30 + 10 = 68 and the
    // box is 68 + 40 + 28 + 46 + 4 + 28 = 214 high.
    size_ = {width, reason_.y + reason_.w + margin + buttonSize.y + buttonLip + margin};
}

glm::ivec4 RefusalBox::button() const {
    // Counted up from the bottom edge, in step with the height set in the constructor: a box 214
    // high has its button at 136.
    return {(size_.x - buttonSize.x) / 2, size_.y - margin - buttonLip - buttonSize.y, buttonSize};
}

bool RefusalBox::onButton(glm::ivec2 point) const {
    const glm::ivec4 box = button();
    // The lip belongs to the button, so the area is 50 high and covers the face both up and sunk.
    // The right and bottom edges are outside.
    return point.x >= box.x && point.x < box.x + box.z && point.y >= box.y && point.y < box.y + box.w + buttonLip;
}

Bitmap RefusalBox::paint(bool pressed) const {
    Bitmap bitmap(size_.x, size_.y);
    const Canvas canvas(bitmap);
    cairo_t* painter = canvas.painter;

    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, size_.y);
    cairo_pattern_add_color_stop_rgb(shade, 0, panelTop.r, panelTop.g, panelTop.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, panelBottom.r, panelBottom.g, panelBottom.b);
    cairo_set_source(painter, shade);
    cairo_paint(painter);
    cairo_pattern_destroy(shade);
    // The line is 2 wide and centred on this path, so it covers the pixels from 2 to 4 in from the
    // edge.
    canvas.roundedRectangle({3, 3, size_.x - 6, size_.y - 6}, corner);
    cairo_set_line_width(painter, 2);
    cairo_set_source_rgba(painter, panelEdge.r, panelEdge.g, panelEdge.b, 1);
    cairo_stroke(painter);

    // The line widths here must equal those measured in the constructor, or the texts would break
    // differently and outgrow their places.
    canvas.write(title_, titleSize, titleColor, {margin, margin}, size_.x - 2 * margin);
    canvas.write(reasonText_, reasonSize, reasonColor, {reason_.x, reason_.y}, size_.x - 2 * margin);

    // The face stands on its side, and sinks onto it while it is held.
    const glm::vec4 face = glm::vec4(button()) + glm::vec4(0, pressed ? buttonLip : 0, 0, 0);
    // The side lies a lip's height below the raised face, which leaves 4 pixels of it in sight. A
    // held face covers it exactly.
    canvas.roundedRectangle(glm::vec4(button()) + glm::vec4(0, buttonLip, 0, 0), corner);
    canvas.fill(buttonSide);
    canvas.roundedRectangle(face, corner);
    canvas.fill(pressed ? buttonSide : buttonShine);
    // Inset by 2 at the left, right and bottom and by 3 at the top, so the colour beneath remains
    // as a rim.
    canvas.roundedRectangle(face + glm::vec4(2, 3, -4, -5), corner - 2);
    canvas.fill(buttonFace);
    const glm::ivec2 label = extentOf(layOut(painter, "OK", buttonTextSize));
    canvas.write("OK", buttonTextSize, buttonInk,
                 glm::ivec2(face.x + (face.z - label.x) / 2, face.y + (face.w - label.y) / 2));
    // Cairo may hold drawing back, and the pixels must be complete before the bitmap is handed
    // over.
    cairo_surface_flush(canvas.surface);
    return bitmap;
}

bool showRefusal(const std::string& title, const std::string& reason) {
    try {
        const VideoSystem video(false);
        constexpr int border = 16;
        int width = RefusalBox::preferredWidth;
        // Keeps the box 16 pixels narrower than the desktop; the constructor may widen it again to
        // fit the button.
        if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) width = std::min(width, desktop.w - border);
        const RefusalBox box(title, reason, width);
        const glm::ivec2 size = box.size();
        const std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
            SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, 0),
            SDL_DestroyWindow);
        if (!window) return false;

        bool pressing = false;  // the button was pressed and has not been let go
        bool sunk = false;      // and the pointer is still on it
        SDL_Keycode keyDown = SDLK_UNKNOWN;
        const auto draw = [&] {
            // The surface below borrows these pixels, so the picture has to live until it is
            // freed.
            Bitmap picture = box.paint(sunk);
            SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
                picture.pixels.data(), picture.width, picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ARGB8888);
            // Asked for at each drawing, because SDL's window surface becomes invalid when the
            // window is resized.
            if (SDL_Surface* screen = SDL_GetWindowSurface(window.get()); source && screen) {
                SDL_BlitScaled(source, nullptr, screen, nullptr);
                SDL_UpdateWindowSurface(window.get());
            }
            SDL_FreeSurface(source);
        };

        draw();
        for (SDL_Event event; SDL_WaitEvent(&event);) {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                return true;
            // A key closes the box when it is let go, so that its release goes to no window that has gone.
            if (event.type == SDL_KEYDOWN && !event.key.repeat) keyDown = event.key.keysym.sym;
            // The key must also have gone down in this box. Releasing a Return that was pressed
            // before the box opened does not close it.
            if (event.type == SDL_KEYUP && closesTheBox(event.key.keysym.sym) && event.key.keysym.sym == keyDown) {
                return true;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) draw();

            const std::optional<glm::ivec2> at = pointerAt(event, window.get(), size);
            if (!at) continue;
            const bool onIt = box.onButton(*at);
            if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
                pressing = onIt;
            } else if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_FINGERUP) {
                // The press must both begin and end on the button. Whatever the outcome, the
                // release ends it.
                if (std::exchange(pressing, false) && onIt) return true;
            }
            // Repaints only on a change: pressing sinks the button, sliding off raises it, and
            // sliding back with the press still held sinks it again.
            if (sunk != (pressing && onIt)) {
                sunk = !sunk;
                draw();
            }
        }
        // Reached when waiting for events fails. The window did open, so the answer is still true.
        return true;
    } catch (const NoDisplay&) {
        return false;
    }
}

}  // namespace engine
