#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen, or the held mouse button. Positions are screen points (see canvasSize).
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 delta{0};
};

/// What the player does. The host feeds events in at any time; the game sees them step by step.
class Input {
public:
    /// The id under which the mouse reports. Fingers have ids from 0.
    static constexpr int mouse = -1;

    void press(int id, Vec2 position);
    void move(int id, Vec2 position);
    void release(int id);
    void releaseAll();
    void scroll(Vec2 position, float notches);
    void pressBack() { backQueued_ = true; }

    /// Takes in what was fed. A press and its release never fall into the same step.
    void beginStep();

    /// Everything that is down or was lifted in this step, oldest first, the mouse included.
    std::span<const Touch> pointers() const { return pointers_; }
    /// Fingers only.
    int touchCount() const;
    const Touch& touch(int index) const;

    /// The primary pointer: the mouse's left button or the oldest finger.
    bool pointerHeld() const;
    bool pointerPressed() const;
    bool pointerReleased() const;
    Vec2 pointerPosition() const { return position_; }
    Vec2 pointerDelta() const;

    bool backPressed() const { return back_; }
    float wheel() const { return wheel_; }

private:
    struct Event {
        enum class Kind { Press, Move, Release } kind;
        int id;
        Vec2 position;
    };

    bool apply(const Event& event);

    std::vector<Event> queue_;
    std::vector<Touch> pointers_;
    Vec2 position_{0};
    float wheelQueued_ = 0;
    float wheel_ = 0;
    bool backQueued_ = false;
    bool back_ = false;
};

}  // namespace engine
