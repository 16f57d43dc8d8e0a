#pragma once

#include <SDL_events.h>

#include <map>
#include <utility>

#include "engine/app/app.h"

namespace engine {

/// Passes the window system's events on to an application as presses, the back key, pausing and quitting.
class EventTranslator {
public:
    explicit EventTranslator(App& app) : app_(app) {}

    /// `window` is the window's size in the units of mouse events.
    void translate(const SDL_Event& event, glm::ivec2 window);

private:
    void translateFinger(const SDL_TouchFingerEvent& event, Vec2 point);
    void translateWindow(const SDL_WindowEvent& event);

    App& app_;
    /// Small ids for the fingers that are down, by touch device and finger.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
};

}  // namespace engine
