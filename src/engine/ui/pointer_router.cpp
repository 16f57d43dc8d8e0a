/*
 * Follows touches from press to release with one grip per touch id, so that moves and the release
 * reach the target holding the grip wherever the pointer has gone. A long enough drag can hand the
 * grip to a target higher up the object tree. The wheel bypasses the grips and acts on what lies
 * under the pointer now.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

/// Canvas units that a tap may slip.
constexpr float dragThreshold = 28;

// The climb starts at the pressed object itself, so the nearest willing target wins: a SliderGrip
// inside a scroll view keeps its drag.
PointerTarget* dragTaker(PointerTarget& pressed, Vec2 direction) {
    for (const Object* object = &pressed.object(); object; object = object->parent()) {
        auto* target = object->find<PointerTarget>();
        if (target && target->live() && target->takesDrag(direction)) return target;
    }
    return nullptr;
}

}  // namespace

void PointerRouter::route(const Input& input, const Object& overlay, const Object* canvas) {
    const auto targetAt = [&](Vec2 point) {
        PointerTarget* target = hitTest(overlay, point);
        return target || !canvas ? target : hitTest(*canvas, point);
    };

    for (const Touch& touch : input.pointers()) {
        Grip& grip = grips_[touch.id];
        if (touch.phase == TouchPhase::Began) {
            grip = {targetAt(touch.position), touch.position};
            if (grip.target) grip.target->onPointerDown(touch);
        } else if (touch.phase == TouchPhase::Ended) {
            if (grip.target)
                grip.target->onPointerUp(touch, !grip.dragging && targetAt(touch.position) == grip.target.get());
            grips_.erase(touch.id);
        } else if (grip.target) {
            drag(grip, touch);
        }
    }

    if (input.wheel() == 0) return;
    if (PointerTarget* target = targetAt(input.pointerPosition())) {
        if (auto* view = target->object().findAbove<ScrollView>(); view && view->live())
            view->scrollByWheel(input.wheel());
    }
}

void PointerRouter::drag(Grip& grip, const Touch& touch) {
    if (!grip.dragging) {
        const Vec2 way = touch.position - grip.origin;
        PointerTarget* taker = glm::length(way) > dragThreshold ? dragTaker(*grip.target, way) : nullptr;
        // Without a taker the origin stays and later moves try again; a release on the same target
        // still counts as a click.
        if (!taker) return;
        if (taker != grip.target.get()) {
            // The old target is let go first and without a click, so a button springs back before
            // the new one takes over.
            grip.target->onPointerUp(touch, false);
            grip.target = taker;
            taker->onPointerDown(touch);
        }
        grip.dragging = true;
    }
    if (grip.target->live()) grip.target->onPointerMove(touch);
}

}  // namespace engine
