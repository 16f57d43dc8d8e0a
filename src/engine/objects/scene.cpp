/*
 * Drives a tree of objects through one fixed order of phases per step, and takes components
 * through their life: waiting, created, started, then updated from a list of those that want it.
 * The lists hold references that turn empty when their target dies, and loops go by index or over
 * a swapped-out copy, so callbacks may add, hide or destroy while a phase runs. Objects due for
 * destruction are freed only near the end of the step.
 */
#include "engine/objects/scene.h"

#include <algorithm>

#include "engine/app/clock.h"
#include "engine/contacts/contacts.h"
#include "engine/motion/tweens.h"
#include "engine/objects/scheduler.h"

namespace engine {
namespace {

template <class Visit>
void visitActive(Object& object, const Visit& visit) {
    visit(object);
    for (const auto& child : object.children()) {
        if (child->active()) visitActive(*child, visit);
    }
}

}  // namespace

Scene::Scene(const Clock& clock)
    : clock_(clock),
      scheduler_(std::make_unique<Scheduler>(clock)),
      tweens_(std::make_unique<Tweens>()),
      contacts_(std::make_unique<Contacts>()),
      root_(std::make_unique<Object>(*this, "Scene")) {
    Object& eye = root_->add("MainCamera", Camera::restPosition);
    camera_ = &eye.add<Camera>();
    canvas_ = &eye.add("Canvas", Vec3{0, Camera::planeLift, Camera::planeDistance} / 2.F);
    canvas_->size = canvasSize;
    canvas_->setLocalScale(Camera::planeSize.x / 2 / canvasSize.x);
}

// Defined here, where the forward-declared parts are complete types. root_ is declared after them
// and so goes first, while the objects' destructors can still reach objectCount_.
Scene::~Scene() = default;

void Scene::build(const std::function<void()>& construct) {
    // Marks off what was already waiting: with 2 entries in uncreated_ and 3 added, only those
    // from index 2 on are created, or dropped on failure.
    const std::size_t first = uncreated_.size();
    ++buildDepth_;
    try {
        construct();
    } catch (...) {
        --buildDepth_;
        uncreated_.resize(first);  // half-built components never come to life
        throw;
    }
    if (--buildDepth_ == 0) createNewComponents(first);
}

void Scene::createNewComponents(std::size_t first) {
    while (uncreated_.size() > first) {
        const Refs<Component> batch(uncreated_.begin() + static_cast<std::ptrdiff_t>(first), uncreated_.end());
        uncreated_.resize(first);
        // The whole batch gets onCreate() before any of it goes live, so components built together
        // can rely on each other being set up. What onCreate() adds lands in uncreated_ and forms
        // the next batch.
        for (const auto& component : batch) {
            if (component) component->onCreate();
        }
        for (const auto& component : batch) {
            if (!component) continue;
            Object& object = component->object();
            object.everActive_ = object.everActive_ || object.active();
            component->created_ = true;
            component->refreshLive();
        }
    }
}

void Scene::enlist(Component& component) {
    // A component may be enlisted twice before it starts; the exchange of started_ in
    // startNewComponents() keeps onStart() to one call.
    if (!component.started_) unstarted_.emplace_back(component);
    constexpr auto updates = Component::Update | Component::LateUpdate;
    if (!component.listed_ && (component.ignored_ & updates) != updates) {
        component.listed_ = true;
        updated_.emplace_back(component);
    }
}

void Scene::startNewComponents() {
    createNewComponents(0);
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            if (component && component->live_ && !std::exchange(component->started_, true)) component->onStart();
        }
    }
}

void Scene::update(Component::Callback callback) {
    // Components enlisted during this pass wait for the next one. Nothing leaves the list until
    // delistIdleComponents(), so the indices hold.
    const std::size_t count = updated_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = updated_[i];
        if (!component || !component->live_ || !component->started_ || (component->ignored_ & callback) != 0) continue;
        if (callback == Component::Update) {
            component->onUpdate();
        } else {
            component->onLateUpdate();
        }
    }
}

void Scene::delistIdleComponents() {
    constexpr auto updates = Component::Update | Component::LateUpdate;
    std::erase_if(updated_, [](const Ref<Component>& component) {
        if (!component) return true;
        component->listed_ = component->live_ && (component->ignored_ & updates) != updates;
        return !component->listed_;
    });
}

void Scene::step() {
    startNewComponents();
    if (clock_.delta() > 0) contacts_->step(clock_.delta());
    startNewComponents();
    update(Component::Update);
    scheduler_->runCalls();
    scheduler_->runRoutines(false);
    tweens_->step(clock_.delta());
    startNewComponents();
    update(Component::LateUpdate);
    scheduler_->runRoutines(true);
    destroyDoomed();
    delistIdleComponents();
}

void Scene::destroyDoomed() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) {  // by index: one destruction may ask for more
        Object* object = doomed_[i].object;
        // With game time at 2, destroy(0.5) stores 2.5 and is met from 2.49999 on. A second
        // request for the same object finds its reference empty and is dropped.
        if (object && doomed_[i].time <= clock_.gameTime() + Scheduler::tolerance) destroyNow(*object);
    }
    std::erase_if(doomed_, [](const Doom& doom) { return !doom.object; });
}

// Hiding comes first, so components see the object go inactive before onDestroy(). The pointer
// that detach() returns is discarded, which frees the subtree on that line.
void Scene::destroyNow(Object& object) {
    object.hide();
    notifyDestroy(object);
    object.hide();  // in case a callback showed it again
    object.detach();
}

void Scene::notifyDestroy(Object& object) {
    for (std::size_t i = 0; object.everActive_ && i < object.components_.size(); ++i) {
        object.components_[i].component->onDestroy();
    }
    for (int i = 0; i < object.childCount(); ++i) notifyDestroy(object.child(i));
}

void Scene::close() {
    root_->hide();
    notifyDestroy(*root_);
}

Refs<Object> Scene::findByTag(Tag tag) const {
    Refs<Object> found;
    visitActive(*root_, [&](Object& object) {
        if (object.tag == tag) found.emplace_back(object);
    });
    return found;
}

void Scene::forEachActiveComponent(const std::function<void(Component&)>& action) {
    // Collected first, since an action may change the tree under the walk. The bare pointers
    // outlast an action that calls destroy(), which only queues.
    std::vector<Component*> components;
    visitActive(*root_, [&](const Object& object) {
        for (const auto& slot : object.components_) {
            if (slot.component->created_) components.push_back(slot.component.get());
        }
    });
    for (Component* component : components) action(*component);
}

void Scene::notifyPause(bool paused) {
    forEachActiveComponent([paused](Component& component) { component.onApplicationPause(paused); });
}

void Scene::notifyQuit() {
    forEachActiveComponent([](Component& component) { component.onApplicationQuit(); });
}

}  // namespace engine
