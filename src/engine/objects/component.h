#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/objects/routine.h"

namespace engine {

class Collider;
class Object;
struct DelayedCall;

/// A solid contact, as one of its two sides sees it.
struct Contact {
    Collider& other;
    Vec2 point;
    Vec2 normal;  ///< points away from `other`
};

namespace detail {
/// Its address identifies a method.
template <auto Method>
inline char methodKey = 0;

template <class Result, class Class>
Class* classOf(Result Class::*);
}  // namespace detail

/// A piece of behaviour or data on an object.
class Component : public Referable {
public:
    virtual ~Component();

    Object& object() const { return *object_; }
    /// The component of that type on the same object; throws if there is none.
    template <class T>
    T& get() const;
    template <class T>
    T* find() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Created, enabled, and on an object that is active in the scene.
    bool live() const { return live_; }

    /// Runs a routine up to its first wait. A second start makes a second instance; a hidden object starts none.
    template <auto Method, class... Args>
    void start(Args&&... args) {
        startRoutine((self<Method>().*Method)(std::forward<Args>(args)...), &detail::methodKey<Method>);
    }
    /// Ends every instance of that routine. One that is running just now runs on
    /// to its next wait.
    template <auto Method>
    void stop() {
        stopRoutines(&detail::methodKey<Method>);
    }
    template <auto Method, class... Args>
    void restart(Args&&... args) {
        stop<Method>();
        start<Method>(std::forward<Args>(args)...);
    }
    template <auto Method>
    bool running() const {
        return hasRoutine(&detail::methodKey<Method>);
    }
    /// Starts a routine that is stopped only with all the others.
    void start(Routine routine) { startRoutine(std::move(routine), nullptr); }
    void stopAllRoutines();

    /// Calls a method after `delay` seconds of game time, also on a hidden object.
    template <auto Method>
    void callAfter(float delay) {
        callEvery<Method>(delay, 0);
    }
    template <auto Method>
    void callEvery(float firstDelay, float interval) {
        scheduleCall([target = &self<Method>()] { (target->*Method)(); }, &detail::methodKey<Method>, firstDelay,
                     interval);
    }
    void callAfter(float delay, std::function<void()> action) { scheduleCall(std::move(action), nullptr, delay, 0); }
    template <auto Method>
    void cancelCall() {
        cancelCalls(&detail::methodKey<Method>);
    }
    template <auto Method>
    bool callPending() const {
        return hasCall(&detail::methodKey<Method>);
    }
    void cancelAllCalls();

protected:
    /// Once, when the object's tree is built and its fields are set, whether it is hidden or not.
    virtual void onCreate() {}
    /// At once, on every change of live().
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Once, before the first update, when the component is live.
    virtual void onStart() {}
    /// Every step while live, also at time scale 0. Do not call the base: it takes the component off the list.
    virtual void onUpdate() { ignored_ |= Update; }
    /// The same, after routines and tweens.
    virtual void onLateUpdate() { ignored_ |= LateUpdate; }
    /// For an object that was ever active; also when the scene ends.
    virtual void onDestroy() {}

    /// Contacts of a collider on the same object. Two solid colliders collide;
    /// any other pair triggers.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { ignored_ |= Stay; }
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Contact& /*contact*/) {}

    /// The application's pause, resume and quit, for components on active objects.
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

private:
    friend class Contacts;
    friend class Object;
    friend class Scene;
    friend class Scheduler;

    enum Callback : std::uint8_t { Update = 1, LateUpdate = 2, Stay = 4 };

    template <auto Method>
    auto& self() {
        using Target = decltype(detail::classOf(Method));
        if constexpr (requires { static_cast<Target>(this); }) {
            return *static_cast<Target>(this);
        } else {
            return dynamic_cast<std::remove_pointer_t<Target>&>(*this);
        }
    }

    void refreshLive();
    void startRoutine(Routine routine, const void* key);
    void stopRoutines(const void* key);
    bool hasRoutine(const void* key) const;
    void scheduleCall(std::function<void()> action, const void* key, float delay, float interval);
    void cancelCalls(const void* key);
    bool hasCall(const void* key) const;

    Object* object_ = nullptr;
    std::vector<Task*> tasks_;
    std::vector<DelayedCall*> calls_;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool listed_ = false;
    std::uint8_t ignored_ = 0;
};

}  // namespace engine
