#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

/// There is nothing to show a picture on. The message is fit for the player.
struct NoDisplay : std::runtime_error {
    using runtime_error::runtime_error;
};

/// SDL's video system, on a driver that shows what is drawn. Throws NoDisplay.
class VideoSystem {
public:
    /// The offscreen driver draws into memory and shows nothing.
    explicit VideoSystem(bool offscreen);
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem();
};

/// SDL's video system, one window and its graphics device. Throws NoDisplay.
class Display {
public:
    enum class Kind { Window, Offscreen };

    Display(Kind kind, const std::string& title);

    void setIcon(Bitmap icon);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* device() const { return device_.get(); }

private:
    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> device_;
};

/// The largest centred part of an output that has the canvas's shape.
struct Letterbox {
    explicit Letterbox(glm::ivec2 output);

    /// The screen point under a position of the output.
    Vec2 toScreen(Vec2 position) const;

    glm::ivec2 size;
    glm::ivec2 topLeft;
};

}  // namespace engine
