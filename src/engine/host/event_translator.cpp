/*
 * Turns SDL's events into calls on the application and its input. Mouse and finger positions pass
 * through the Letterbox of the current window size, so presses land in canvas coordinates. Each
 * finger that is down holds a small id from its press to its release, and minimising the window
 * drops them all at once.
 */
#include "engine/host/event_translator.h"

#include <algorithm>

#include "engine/host/display.h"

namespace engine {

void EventTranslator::translate(const SDL_Event& event, glm::ivec2 window) {
    const auto point = [&](auto x, auto y) { return Letterbox(window).toScreen({x, y}); };
    Input& input = app_.input;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.press(Input::mouse, point(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.release(Input::mouse);
            break;
        case SDL_MOUSEMOTION:
            // Moves count only while the left button is held, so hovering is not reported.
            if (event.motion.state & SDL_BUTTON_LMASK) input.move(Input::mouse, point(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: input.scroll(point(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as shares of the window, from 0 to 1, hence the scaling
            // to its size.
            translateFinger(event.tfinger, point(event.tfinger.x * window.x, event.tfinger.y * window.y));
            break;
        case SDL_KEYDOWN:
            // Repeats are ignored, so holding the key goes back once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                input.pressBack();
            }
            break;
        case SDL_WINDOWEVENT: translateWindow(event.window); break;
        case SDL_QUIT: app_.requestQuit(); break;
        default: break;
    }
}

void EventTranslator::translateFinger(const SDL_TouchFingerEvent& event, Vec2 point) {
    const std::pair key(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        int id = 0;
        while (std::ranges::any_of(fingers_, [&](const auto& down) { return down.second == id; })) ++id;
        // A second down event for a finger already held finds its key taken and presses nothing.
        if (fingers_.emplace(key, id).second) app_.input.press(id, point);
        return;
    }
    const auto finger = fingers_.find(key);
    // A finger forgotten when the window was minimised may still send moves or its release, which
    // are dropped here.
    if (finger == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) return app_.input.move(finger->second, point);
    app_.input.release(finger->second);
    fingers_.erase(finger);
}

void EventTranslator::translateWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        // The release of whatever is held will go to another window.
        app_.input.releaseAll();
        fingers_.clear();
        app_.setPaused(true);
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
               event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        if (app_.paused()) app_.setPaused(false);
    }
}

}  // namespace engine
