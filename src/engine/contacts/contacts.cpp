/*
 * Carries a scene's bodies forward and reports which colliders began, kept up or ended a touch. A
 * step moves the bodies, places colliders as flat shapes, compares the layers that meet and queues
 * events; callbacks run only after that, so they can add or remove colliders without upsetting
 * those loops. One collider of a pair remembers the touch, stamped with the current step, so an
 * old stamp means that it is over. Removing a collider raises its epoch, which outdates whatever
 * was noted about it before.
 */
#include "engine/contacts/contacts.h"

#include <algorithm>

#include "engine/app/app.h"

namespace engine {

void Body::onEnable() { object().scene().contacts().add(*this); }
void Body::onDisable() { object().scene().contacts().remove(*this); }
void Collider::onEnable() { object().scene().contacts().add(*this); }
void Collider::onDisable() { object().scene().contacts().remove(*this); }

void meet(Layer layer, std::initializer_list<Layer> others) {
    for (const Layer other : others) currentScene().contacts().meet(layer, other);
}

std::optional<RayHit> raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return currentScene().contacts().raycast(origin, direction, distance, layers);
}

void Contacts::meet(Layer a, Layer b) {
    // Both rows are set, so a pair is found from either layer and step() need only visit pairs
    // with second >= first.
    matrix_[a.index()].add(b);
    matrix_[b.index()].add(a);
}

std::optional<RayHit> Contacts::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) const {
    constexpr float farthest = 1000;  // an endless ray would cost the hit its precision
    direction = normalized(direction);
    distance = std::min(distance, farthest);
    std::optional<RayHit> nearest;
    for (int layer = 0; layer < Layer::limit; ++layer) {
        if (!layers.has(layer)) continue;
        for (Collider* collider : colliders_[layer]) {
            // The shape is built from the collider's present pose, not taken from shapes_, so a
            // ray cast between steps meets objects where they are now.
            const auto hit = castRay(Shape::of(*collider, Vec2{0}), origin, direction, distance);
            if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        }
    }
    return nearest;
}

void Contacts::add(Body& body) {
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void Contacts::remove(Body& body) {
    // The last body fills the gap, so order is lost: taking slot 1 of five moves slot 4 into it.
    // The -1 is written last because the body may itself be the last one.
    bodies_[body.slot_] = bodies_.back();
    bodies_.back()->slot_ = body.slot_;
    bodies_.pop_back();
    body.slot_ = -1;
}

void Contacts::add(Collider& collider) {
    if (collider.serial_ == 0) collider.serial_ = ++lastSerial_;
    collider.body_ = collider.find<Body>();
    // remove() needs the list that the collider is really in, even when its layer has changed
    // since.
    collider.list_ = collider.layer().index();
    collider.slot_ = static_cast<int>(colliders_[collider.list_].size());
    colliders_[collider.list_].push_back(&collider);
}

void Contacts::remove(Collider& collider) {
    auto& list = colliders_[collider.list_];
    list[collider.slot_] = list.back();
    list.back()->slot_ = collider.slot_;
    list.pop_back();
    collider.slot_ = -1;
    collider.touches_.clear();
    // Touches that others still hold, and events still queued, carry the old epoch and no longer
    // match.
    ++collider.epoch_;
}

void Contacts::changeLayer(Collider& collider) {
    if (collider.slot_ < 0) return;
    // Removal also forgets the touches, so whatever the collider still overlaps is entered anew.
    remove(collider);
    add(collider);
}

void Contacts::step(float delta) {
    ++stamp_;
    events_.clear();
    moveBodies(delta);
    placeShapes(delta);
    for (int first = 0; first < Layer::limit; ++first) {
        for (int second = first; second < Layer::limit && !shapes_[first].empty(); ++second) {
            if (matrix_[first].has(second)) compareLayers(first, second);
        }
    }
    // Only once all pairs have been compared does an old stamp prove that a touch has ended.
    for (const auto& list : colliders_) {
        for (Collider* collider : list) findExits(*collider);
    }
    for (const Event& event : events_) deliver(event);
}

void Contacts::moveBodies(float delta) {
    for (const Body* body : bodies_) {
        if (body->velocity == Vec2{0}) continue;
        Object& object = body->object();
        const Vec3 way{body->velocity * delta, 0};
        const Pose& frame = object.parent()->pose();
        if (frame.rotation.w == 1 && frame.scale == Vec3{1} && !object.poseStale_) {
            // In a plain group, as shots are, the cached pose can be carried along.
            object.local_.position += way;
            // With the parent at (10, 0) and a local position of (1, 2), a way of (0.5, 0) gives
            // local (1.5, 2) and world (11.5, 2).
            object.world_.position = frame.position + object.local_.position;
            for (const auto& child : object.children_) child->markPoseStale();
        } else {
            object.setPosition(object.position() + way);
        }
    }
}

void Contacts::placeShapes(float delta) {
    for (int layer = 0; layer < Layer::limit; ++layer) {
        shapes_[layer].clear();
        if (matrix_[layer].empty()) continue;
        for (Collider* collider : colliders_[layer]) {
            const Body* body = collider->body_;
            shapes_[layer].push_back(Shape::of(*collider, body && body->live() ? body->velocity * delta : Vec2{0}));
        }
    }
}

void Contacts::compareLayers(int first, int second) {
    if (shapes_[first].size() > shapes_[second].size()) std::swap(first, second);  // the long list goes inside
    const auto& others = shapes_[second];
    for (std::size_t i = 0; i < shapes_[first].size(); ++i) {
        const Shape shape = shapes_[first][i];
        // Within one layer each pair comes up once and nothing meets itself: three shapes give
        // 0-1, 0-2 and 1-2.
        for (std::size_t k = first == second ? i + 1 : 0; k < others.size(); ++k) {
            if (!shape.boundsMeet(others[k])) continue;
            if (const auto found = overlap(shape, others[k])) record(*shape.collider, *others[k].collider, *found);
        }
    }
}

void Contacts::record(Collider& a, Collider& b, const Overlap& overlap) {
    if (&a.object() == &b.object()) return;
    // The serial is given once and outlives removal, so of serials 3 and 7 it is 7 that keeps the
    // touch, whichever way round the pair arrives.
    Collider& keeper = a.serial_ > b.serial_ ? a : b;
    Collider& other = &keeper == &a ? b : a;
    const auto touch = std::ranges::find_if(keeper.touches_, [&](const Collider::Touch& known) {
        return known.otherEpoch == other.epoch_ && known.other.get() == &other;
    });
    Phase phase = Phase::Enter;
    if (touch == keeper.touches_.end()) {
        keeper.touches_.push_back({other, other.epoch_, stamp_});
    } else {
        // This comes before the early return, or findExits() would end a touch merely because
        // nobody listens for Stay.
        touch->seen = stamp_;
        if (!a.hearsStay_ && !b.hearsStay_) return;
        phase = Phase::Stay;
    }
    // The sides stay in the order given, since the overlap's normal points from a to b.
    events_.push_back({{&a, a.epoch_}, {&b, b.epoch_}, phase, overlap});
}

void Contacts::findExits(Collider& collider) {
    std::erase_if(collider.touches_, [&](const Collider::Touch& touch) {
        if (touch.seen == stamp_) return false;
        // When the other collider is gone, the touch is dropped without an event.
        if (touch.other)
            events_.push_back({{&collider, collider.epoch_}, {touch.other, touch.otherEpoch}, Phase::Exit, {}});
        return true;
    });
}

void Contacts::deliver(const Event& event) {
    // An earlier callback of this step may have removed either side.
    if (!event.first.unchanged() || !event.second.unchanged()) return;
    Collider& first = *event.first.collider;
    Collider& second = *event.second.collider;
    // Each side is given the normal that points towards itself.
    tell(first, second, event.phase, event.overlap.point, -event.overlap.normal);
    // The second side hears of it even if the first has hidden it, but not once it is out on a new flight.
    if (event.second.unchanged() || !second.live())
        tell(second, first, event.phase, event.overlap.point, event.overlap.normal);
}

void Contacts::tell(Collider& collider, Collider& other, Phase phase, Vec2 point, Vec2 normal) {
    const bool solid = collider.solid && other.solid;
    if (solid && phase != Phase::Enter) return;
    // The flag is lowered here and raised again below only if some component still wants Stay
    // after its call. With it down on both sides, record() queues no more Stay events for the
    // pair.
    if (phase == Phase::Stay && !std::exchange(collider.hearsStay_, false)) return;

    const auto& slots = collider.object().components_;
    for (std::size_t i = 0; i < slots.size(); ++i) {  // by index: a callback may add components
        Component& component = *slots[i].component;
        if (!component.created_) continue;
        if (solid) {
            component.onCollisionEnter({other, point, normal});
        } else if (phase == Phase::Enter) {
            component.onTriggerEnter(other);
        } else if (phase == Phase::Exit) {
            component.onTriggerExit(other);
        } else {
            component.onTriggerStay(other);
            if ((component.ignored_ & Component::Stay) == 0) collider.hearsStay_ = true;
        }
    }
}

}  // namespace engine
