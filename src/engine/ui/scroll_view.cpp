/*
 * Scrolls by moving the content's local position along one axis. Drags, the wheel, jumps and
 * coasting all end in setShift, which keeps the content within its limits. While a drag lasts, the
 * moves build up a velocity; after the release onUpdate spends it step by step.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Speeds are in canvas units a step.
constexpr float coastingDecay = 0.955F;
constexpr float restingSpeed = 0.5F;
constexpr float wheelStride = 220;

}  // namespace

/// How much longer the content is than the view; negative when it is shorter.
float ScrollView::slack() const { return content_->size[coordinate()] - object().size[coordinate()]; }

float ScrollView::shift() const { return content_->localPosition()[coordinate()]; }

// A view of 400 with content of 1000 has a slack of 600, so the shift stays within -300 and 300.
// Content of 300 gives a reach of -50: it moves up by 50, or left by 50, to meet the view's edge.
void ScrollView::setShift(float shift) {
    const float reach = slack() / 2;
    if (reach <= 0) {
        shift = axis_ == Axis::Vertical ? -reach : reach;
    } else {
        shift = std::clamp(shift, -reach, reach);
    }
    // Tells onCreate that a position was already chosen, so that it does not jump back to the
    // start.
    placed_ = true;
    Vec3 place = content_->localPosition();
    if (std::exchange(place[coordinate()], shift) != shift) content_->setLocalPosition(place);
}

// With a slack of 600, a shift of -300 gives 1, the top. Content that fits returns a fixed end,
// which also avoids dividing by zero.
float ScrollView::position() const {
    if (slack() <= 0) return axis_ == Axis::Vertical ? 1 : 0;
    return clamp01(0.5F - shift() / slack());
}

void ScrollView::setPosition(float position) {
    velocity_ = 0;
    setShift((0.5F - position) * slack());
}

void ScrollView::scrollTo(const Object& item) {
    velocity_ = 0;
    // An item at 200 in the content needs a shift of -200 to reach the middle; near the ends the
    // clamp stops it short.
    setShift(-content_->pose().toLocal(item.position())[coordinate()]);
}

void ScrollView::scrollByWheel(float notches) {
    velocity_ = 0;
    onBeginDrag.emit();
    setShift(shift() + notches * (axis_ == Axis::Vertical ? -wheelStride : wheelStride));
    onEndDrag.emit();
}

bool ScrollView::takesDrag(Vec2 direction) const {
    return std::abs(direction[coordinate()]) >= std::abs(direction[1 - coordinate()]);
}

void ScrollView::onPointerDown(const Touch& /*touch*/) { velocity_ = 0; }

void ScrollView::onPointerMove(const Touch& touch) {
    if (!std::exchange(dragging_, true)) onBeginDrag.emit();
    const Vec2 way = screenToLocal(object(), touch.position) - screenToLocal(object(), touch.position - touch.delta);
    setShift(shift() + way[coordinate()]);
    // Blends in 40% of the newest move, so one jerky touch does not decide the coasting speed:
    // from rest, two moves of 10 give 4, then 6.4.
    velocity_ = mix(velocity_, way[coordinate()], 0.4F);
}

void ScrollView::onPointerUp(const Touch& /*touch*/, bool /*clicked*/) {
    if (!coasts) velocity_ = 0;
    if (std::exchange(dragging_, false)) onEndDrag.emit();
}

void ScrollView::onCreate() {
    if (!find<Clip>()) object().add<Clip>();
    if (!placed_) setPosition(axis_ == Axis::Vertical ? 1 : 0);
}

void ScrollView::onUpdate() {
    if (dragging_) return;
    setShift(shift() + velocity_);  // also when at rest, in case the content has changed its size
    velocity_ = std::abs(velocity_) > restingSpeed ? velocity_ * coastingDecay : 0;
}

void ScrollView::onDisable() {
    velocity_ = 0;
    dragging_ = false;
}

}  // namespace engine
