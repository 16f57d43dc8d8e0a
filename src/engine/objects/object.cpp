/*
 * Keeps the scene's tree: an object owns its children and components, and caches two things that
 * depend on its ancestors, its world pose and whether it is active. The pose is lazy: a setter
 * marks the subtree stale, and the next read works it out from the parents down. The active state
 * is pushed at once, first as flags through the subtree and then as callbacks. New components and
 * requests to destroy only queue up in the scene, which deals with them later.
 */
#include "engine/objects/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/app/clock.h"
#include "engine/base/text.h"
#include "engine/base/type_name.h"
#include "engine/contacts/contacts.h"
#include "engine/motion/tweens.h"
#include "engine/objects/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {
    ++scene_.objectCount_;
}

Object::~Object() {
    Tweens::abandon(*this);
    --scene_.objectCount_;
}

std::string Object::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

Object& Object::add(std::string childName, Vec3 at) {
    Object& added = *children_.emplace_back(std::make_unique<Object>(scene_, std::move(childName)));
    added.parent_ = this;
    added.active_ = active_;
    added.local_.position = at;
    return added;
}

Object& Object::add(std::string childName, Vec2 at, Vec2 childSize) {
    Object& added = add(std::move(childName), Vec3{at, 0});
    added.size = childSize;
    return added;
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(formatText("{0} has no child {1}", path(), index));
    return *children_[index];
}

Object* Object::findChild(std::string_view childName) const {
    for (const auto& next : children_) {
        if (next->name == childName) return next.get();
        if (Object* below = next->findChild(childName)) return below;
    }
    return nullptr;
}

void Object::setParent(Object& newParent, bool keepWorldPose) {
    for (const Object* ancestor = &newParent; ancestor; ancestor = ancestor->parent_) {
        if (ancestor == this) throw std::logic_error(path() + " cannot be put below itself");
    }
    if (keepWorldPose && parent_ != &newParent) {
        const Pose& frame = newParent.pose();
        // These go straight into local_, not through the setters, so that world_ isn't marked
        // stale and still gives the old pose while the new one is worked out. A world scale of 2
        // under a parent of scale 4 becomes a local scale of 0.5; where the parent's scale is 0,
        // the axis keeps its local scale.
        local_.position = frame.toLocal(position());
        local_.rotation = glm::conjugate(frame.rotation) * rotation();
        for (int axis = 0; axis < 3; ++axis) {
            if (frame.scale[axis] != 0) local_.scale[axis] = world_.scale[axis] / frame.scale[axis];
        }
    }
    auto self = detach();
    newParent.children_.push_back(std::move(self));
    parent_ = &newParent;
    markPoseStale();
    refreshActive();
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

// The index counts places once the object has been taken out: in A, B, C, moving A to 2 gives B,
// C, A. A larger index also means last, a negative one first. The object must have a parent.
void Object::setSiblingIndex(int index) {
    auto self = detach();
    parent_->children_.insert(parent_->children_.begin() + std::clamp(index, 0, parent_->childCount()),
                              std::move(self));
}

// Hands ownership to the caller and leaves parent_ as it was, which setSiblingIndex() relies on.
// Dropping the result deletes the whole subtree.
std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

void Object::destroy(float delay) { scene_.doomed_.push_back({this, scene_.clock().gameTime() + delay}); }

void Object::attach(Slot slot) {
    slot.component->object_ = this;
    scene_.uncreated_.emplace_back(*slot.component);
    components_.push_back(std::move(slot));
}

void* Object::findExact(const std::type_info& type) const {
    for (const Slot& slot : components_) {
        if (slot.type == &type) return slot.address;  // the program is one binary, so each type has one type_info
    }
    return nullptr;
}

void Object::throwMissing(const std::type_info& type) const {
    throw std::logic_error(path() + " has no " + typeName(type));
}

Object& Object::setActive(bool on) {
    activeSelf_ = on;
    refreshActive();
    return *this;
}

void Object::refreshActive() {
    if (active_ == (activeSelf_ && (!parent_ || parent_->active_))) return;
    // The whole subtree knows its new state before any callback can look at it.
    spreadActive();
    notifyActive();
}

// Flips rather than computes, so it may run only where the state really changes. A child with its
// own flag off was inactive before and stays so, and its subtree is skipped.
void Object::spreadActive() {
    active_ = !active_;
    if (!active_) {
        for (const Slot& slot : components_) slot.component->stopAllRoutines();
    }
    for (const auto& next : children_) {
        if (next->activeSelf_) next->spreadActive();
    }
}

void Object::notifyActive() {
    // By index: a callback may add components and children.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i].component;
        // Stays set for good, since notifyDestroy() calls onDestroy() only on objects that were
        // once active with a created component.
        everActive_ = everActive_ || (active_ && component.created_);
        component.refreshLive();
    }
    for (std::size_t i = 0; i < children_.size();) {
        Object* next = children_[i].get();
        if (next->activeSelf_) next->notifyActive();
        if (i < children_.size() && children_[i].get() == next) ++i;  // else it has moved itself elsewhere
    }
}

void Object::setLayer(Layer layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (const Slot& slot : components_) {
        if (slot.type == &typeid(Collider)) scene_.contacts().changeLayer(*static_cast<Collider*>(slot.address));
    }
}

void Object::setLocalPosition(Vec3 position) {
    local_.position = position;
    markPoseStale();
}

void Object::setLocalRotation(Quat rotation) {
    // conjugate() is the inverse only of a unit quaternion, and rotate() multiplies onto the old
    // value again and again, so the length is put right here.
    local_.rotation = glm::normalize(rotation);
    markPoseStale();
}

void Object::setLocalScale(Vec3 scale) {
    local_.scale = scale;
    markPoseStale();
}

void Object::setPosition(Vec3 position) { setLocalPosition(parent_ ? parent_->pose().toLocal(position) : position); }

void Object::setRotation(Quat rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::markPoseStale() {
    if (poseStale_) return;  // then so is everything below
    poseStale_ = true;
    for (const auto& next : children_) next->markPoseStale();
}

// Asks the parent first, which climbs as far as the poses are stale. An object is thus never fresh
// below a stale ancestor, and markPoseStale() can stop at the first stale object.
void Object::refreshPose() const {
    if (parent_) {
        const Pose& frame = parent_->pose();
        world_ = {frame.toWorld(local_.position), frame.rotation * local_.rotation, frame.scale * local_.scale};
    } else {
        world_ = local_;
    }
    poseStale_ = false;
}

Object& instantiate(const Template& build, Object& parent) {
    Object& copy = parent.add("Object");
    parent.scene().build([&] { build(copy); });
    return copy;
}

Object& instantiate(const Template& build, Object& parent, Vec3 position, Quat rotation) {
    return instantiate(
        [&](Object& copy) {
            build(copy);
            // Set after the template has run, to win over its own placing, but inside the same
            // build, so onCreate() already sees the final place.
            copy.setPosition(position);
            copy.setRotation(rotation);
        },
        parent);
}

}  // namespace engine
