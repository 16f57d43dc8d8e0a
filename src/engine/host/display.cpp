/*
 * Brings up SDL's video system, opens a window with an OpenGL renderer on it, and works out where
 * the canvas lies in an output. A Display builds its parts in order, video system, window,
 * renderer, and they are destroyed in reverse. A failure at any of these throws NoDisplay, whose
 * message the caller can pass to refuseToStart. Letterbox stands apart and serves both drawing and
 * the placing of input.
 */
#include "engine/host/display.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/host/host.h"
#include "engine/host/refusal_box.h"
#include "engine/objects/camera.h"

namespace engine {
namespace {

constexpr const char* noDisplayMessage = "there is no display to open a window on (is DISPLAY set?)";

// A variable that is set but empty counts as not set.
bool environmentHas(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// 540 x 960, or less on a desktop that is too low for that and a title bar.
glm::ivec2 firstWindowSize() {
    constexpr int titleBar = 48;
    int height = 960;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) height = std::min(height, desktop.h - titleBar);
    // Both sides come from the same whole number of sixteenths, so the shape is exactly 9 by 16: a
    // usable height of 900 leaves 852, which gives 477 x 848.
    return {height / 16 * 9, height / 16 * 16};
}

}  // namespace

void refuseToStart(const std::string& title, const std::string& reason) {
    fmt::print(stderr, "{}: {}\n", title, reason);
    // These drivers show nothing, and a box that nobody can see would wait for ever to be closed.
    const std::string_view driver = environmentHas("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy") return;
    if (!environmentHas("DISPLAY") && !environmentHas("WAYLAND_DISPLAY")) return;
    showRefusal(title, reason);
}

VideoSystem::VideoSystem(bool offscreen) {
    const bool driverChosen = offscreen || environmentHas("SDL_VIDEODRIVER");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!driverChosen) {
        // Left to itself SDL would fall back on a driver that shows nothing, and the game would run unseen.
        std::string drivers = environmentHas("DISPLAY") ? "x11," : "";
        if (environmentHas("WAYLAND_DISPLAY")) drivers += "wayland,";
        if (drivers.empty()) throw NoDisplay(noDisplayMessage);
        drivers.pop_back();
        // With both variables set the list is "x11,wayland", tried in that order.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    }
    // A touch must not arrive a second time as a mouse press, since fingers are handled by their
    // own events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // If this throws, the destructor does not run, so a failed start is not matched by a quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay(driverChosen ? SDL_GetError() : noDisplayMessage);
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display::Display(Kind kind, const std::string& title)
    : video_(kind == Kind::Offscreen), window_(nullptr, SDL_DestroyWindow), device_(nullptr, SDL_DestroyRenderer) {
    const bool shown = kind == Kind::Window;
    // Offscreen pictures go into textures of their own, so that window can be tiny.
    const glm::ivec2 size = shown ? firstWindowSize() : glm::ivec2{16};
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw NoDisplay(std::string("cannot open a window: ") + SDL_GetError());
    // SDL's own software renderer cannot blend premultiplied colour; OpenGL's can.
    device_.reset(SDL_CreateRenderer(window(), -1, SDL_RENDERER_ACCELERATED | (shown ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!device_) throw NoDisplay(std::string("cannot draw with OpenGL: ") + SDL_GetError());
    if (shown) SDL_SetWindowMinimumSize(window(), 180, 320);
}

// The surface borrows the bitmap's pixels, and SDL copies them for the window, so both may go on
// return.
void Display::setIcon(Bitmap icon) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window(), surface);
    SDL_FreeSurface(surface);
}

Letterbox::Letterbox(glm::ivec2 output) {
    const Vec2 room = Vec2(output) / canvasSize;
    // The tighter direction sets the scale. A 9 by 16 canvas in a 1000 x 960 output gets 540 x 960
    // at (230, 0). The floor of 1 keeps toScreen from dividing by zero in an empty output.
    size = glm::max(glm::round(canvasSize * std::min(room.x, room.y)), 1.0F);
    topLeft = (output - size) / 2;
}

Vec2 Letterbox::toScreen(Vec2 position) const {
    const Vec2 share = (position - Vec2(topLeft)) / Vec2(size);
    // Outputs count y downwards and the canvas upwards. Positions in the bars give points outside
    // the canvas.
    return Vec2{share.x, 1 - share.y} * canvasSize;
}

}  // namespace engine
