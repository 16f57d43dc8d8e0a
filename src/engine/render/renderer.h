#pragma once

#include <vector>

#include "engine/render/painter.h"

namespace engine {

class App;

/// Draws an application: the scene's world, its canvas, and the overlay's canvas over both.
class Renderer {
public:
    Renderer(SDL_Renderer* device, Haste haste) : device_(device), painter_(device, haste) {}

    /// Clears the device's target and draws into a part of it, given in pixels.
    void draw(const App& app, glm::ivec2 topLeft, glm::ivec2 size);

private:
    struct WorldItem {
        const Graphic* graphic;
        Placement placement;
        bool shadow;
    };

    struct SortKey {
        int rank;
        float nearness;
        std::size_t item;

        auto operator<=>(const SortKey&) const = default;
    };

    void drawWorld(const Scene& scene, Vec2 output);
    void gatherWorld(const Object& object, const Placement& placement);
    void drawCanvas(const Scene& scene, Vec2 output);
    void drawCanvasObject(const Object& object, const Placement& placement);

    SDL_Renderer* device_;
    Painter painter_;
    std::vector<WorldItem> items_;
    std::vector<SortKey> order_;
};

}  // namespace engine
