/*
 * Converts points between the screen and an object's space, and finds the target under a point.
 * Canvas space has its origin in the middle of the screen, hence the half-canvas offsets. The hit
 * test walks the drawing order backwards, so that what is painted last is asked first.
 */
#include "engine/ui/pointer_target.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/scene.h"

namespace engine {
namespace {

// Points on the edge count as inside: a width of 100 holds x from -50 to 50. An object with a zero
// scale holds none.
bool rectangleHolds(const Object& object, Vec2 screen) {
    const Vec3 scale = object.pose().scale;
    const Vec2 reach = glm::abs(screenToLocal(object, screen));
    return scale.x != 0 && scale.y != 0 && reach.x <= object.size.x / 2 && reach.y <= object.size.y / 2;
}

}  // namespace

Vec2 screenToLocal(const Object& object, Vec2 screen) {
    const Vec2 world = object.scene().canvas().pose().toWorld({screen - canvasSize / 2.F, 0});
    return object.pose().toLocal({world, object.position().z});
}

Vec2 localToScreen(const Object& object, Vec2 local) {
    return Vec2{object.scene().canvas().pose().toLocal(object.pose().toWorld({local, 0}))} + canvasSize / 2.F;
}

std::vector<Object*> childrenInDrawingOrder(const Object& object) {
    std::vector<Object*> shown;
    for (const auto& child : object.children()) {
        if (child->active()) shown.push_back(child.get());
    }
    // Whole canvas units, so that the rounding of a move in world space never changes the order.
    const auto nearness = [](const Object* child) { return -std::round(child->localPosition().z); };
    // A smaller z comes later and so in front: -80 follows 0. Depths that round alike, such as 0
    // and 0.4, keep the order of the children.
    if (!std::ranges::is_sorted(shown, {}, nearness)) std::ranges::stable_sort(shown, {}, nearness);
    return shown;
}

PointerTarget* hitTest(const Object& canvas, Vec2 screen) {
    if (canvas.find<Clip>() && !rectangleHolds(canvas, screen)) return nullptr;
    const auto children = childrenInDrawingOrder(canvas);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (PointerTarget* target = hitTest(**child, screen)) return target;
    }
    // The object itself is asked last, since its children lie in front of it. A target that is not
    // live lets the press fall through.
    auto* own = canvas.find<PointerTarget>();
    return own && own->live() && rectangleHolds(canvas, screen) ? own : nullptr;
}

}  // namespace engine
