/*
 * Turns the host's events into touches whose phases change once per step. Presses, moves and
 * releases only join a queue; beginStep drops the touches that ended, resets the others and
 * applies events until one has to wait. Order is kept, so a waiting event also holds back those
 * behind it, even from other fingers.
 */
#include "engine/app/input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

void Input::press(int id, Vec2 position) { queue_.push_back({Event::Kind::Press, id, position}); }
void Input::move(int id, Vec2 position) { queue_.push_back({Event::Kind::Move, id, position}); }
void Input::release(int id) { queue_.push_back({Event::Kind::Release, id, {}}); }

// Drops whatever is still queued, then queues a release for each known pointer, so the game still
// sees those touches end in a later step.
void Input::releaseAll() {
    queue_.clear();
    for (const Touch& pointer : pointers_) release(pointer.id);
}

void Input::scroll(Vec2 position, float notches) {
    position_ = position;
    wheelQueued_ += notches;
}

void Input::beginStep() {
    back_ = std::exchange(backQueued_, false);
    wheel_ = std::exchange(wheelQueued_, 0);
    // Must come before the phases are reset, or an ended touch would turn Stationary and stay
    // down.
    std::erase_if(pointers_, [](const Touch& pointer) { return pointer.phase == TouchPhase::Ended; });
    for (Touch& pointer : pointers_) {
        pointer.phase = TouchPhase::Stationary;
        pointer.delta = Vec2{0};
    }
    auto next = queue_.begin();
    while (next != queue_.end() && apply(*next)) ++next;
    queue_.erase(queue_.begin(), next);
    if (!pointers_.empty()) position_ = pointers_.front().position;
}

/// False when the event must wait for the next step, so that the game sees every phase of a touch.
bool Input::apply(const Event& event) {
    const auto pointer = std::ranges::find(pointers_, event.id, &Touch::id);
    if (pointer == pointers_.end()) {
        if (event.kind == Event::Kind::Press) pointers_.push_back({event.id, TouchPhase::Began, event.position});
        // Without a touch of this id a move is only hovering, and a release is ignored.
        if (event.kind == Event::Kind::Move) position_ = event.position;
        return true;
    }
    // A press and release fed together show as Began in one step and Ended in the next. A new
    // press under the same id waits until the ended touch is erased.
    if (pointer->phase == TouchPhase::Began || pointer->phase == TouchPhase::Ended) return false;
    if (event.kind == Event::Kind::Release) {
        if (pointer->phase == TouchPhase::Moved) return false;
        pointer->phase = TouchPhase::Ended;
    } else if (event.position != pointer->position) {
        pointer->phase = TouchPhase::Moved;
        // Moves within one step add up: from x 0 to 3 and then 5 gives a delta of 5.
        pointer->delta += event.position - pointer->position;
        pointer->position = event.position;
    }
    return true;
}

int Input::touchCount() const {
    return static_cast<int>(std::ranges::count_if(pointers_, [](const Touch& pointer) { return pointer.id != mouse; }));
}

const Touch& Input::touch(int index) const {
    for (const Touch& pointer : pointers_) {
        // The index counts down on fingers only, because the mouse fails the first test and skips
        // the decrement.
        if (pointer.id != mouse && index-- == 0) return pointer;
    }
    throw std::out_of_range("no such touch");
}

bool Input::pointerHeld() const { return !pointers_.empty() && !pointerReleased(); }
bool Input::pointerPressed() const { return !pointers_.empty() && pointers_.front().phase == TouchPhase::Began; }
bool Input::pointerReleased() const { return !pointers_.empty() && pointers_.front().phase == TouchPhase::Ended; }
Vec2 Input::pointerDelta() const { return pointers_.empty() ? Vec2{0} : pointers_.front().delta; }

}  // namespace engine
