#pragma once

#include <vector>

#include "engine/app/input.h"
#include "engine/objects/object.h"

namespace engine {

/// Makes its object's rectangle take presses. The topmost one under a pointer gets the press; images and labels by
/// themselves take none.
class PointerTarget : public Component {
public:
    virtual void onPointerDown(const Touch& /*touch*/) {}
    virtual void onPointerMove(const Touch& /*touch*/) {}
    /// `clicked` is false when the pointer left the object or began to scroll.
    virtual void onPointerUp(const Touch& /*touch*/, bool /*clicked*/) {}
    /// Whether this target wants a drag in that direction that began on it or on
    /// one of its descendants.
    virtual bool takesDrag(Vec2 /*direction*/) const { return false; }
};

/// Swallows presses: a pop-up's cover.
class Blocker final : public PointerTarget {};

/// Nothing below this object is drawn or pressed outside its rectangle.
class Clip final : public Component {};

/// A screen point in the object's own space, and the way back, for objects under the canvas.
Vec2 screenToLocal(const Object& object, Vec2 screen);
Vec2 localToScreen(const Object& object, Vec2 local = {0, 0});

/// The active children of a canvas object from back to front.
std::vector<Object*> childrenInDrawingOrder(const Object& object);
/// What a press at this screen point would hit below `canvas`.
PointerTarget* hitTest(const Object& canvas, Vec2 screen);

}  // namespace engine
