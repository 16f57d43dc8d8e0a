/*
 * Switches a component on and off and ends its routines and delayed calls. Jobs and component
 * point at each other, so ending a job clears its owner and drops it from the component's list.
 * Changes of state pass through refreshLive, which calls back only when the result differs.
 */
#include "engine/objects/component.h"

#include <algorithm>

#include "engine/objects/scene.h"
#include "engine/objects/scheduler.h"

namespace engine {
namespace {

/// Ends the tasks or delayed calls with that key; the scheduler frees them later.
template <class Job>
void disown(std::vector<Job*>& jobs, const void* key) {
    for (Job* job : jobs) {
        if (job->key == key) job->owner = nullptr;
    }
    // The cleared owner is what marks a job for removal here.
    std::erase_if(jobs, [](const Job* job) { return !job->owner; });
}

template <class Job>
void disownAll(std::vector<Job*>& jobs) {
    for (Job* job : jobs) job->owner = nullptr;
    jobs.clear();
}

}  // namespace

// Jobs can outlast the component, so none may keep pointing at it.
Component::~Component() {
    stopAllRoutines();
    cancelAllCalls();
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refreshLive();
}

void Component::refreshLive() {
    const bool live = created_ && enabled_ && object_->active();
    if (live == live_) return;
    // Set before the callbacks, so that live() is right inside them and a setEnabled made there
    // counts as a new change.
    live_ = live;
    if (live) {
        object_->scene().enlist(*this);
        onEnable();
    } else {
        onDisable();
    }
}

void Component::startRoutine(Routine routine, const void* key) {
    // Only the object's state is asked, so a disabled component can still start routines.
    if (object_->active()) object_->scene().scheduler().start(*this, std::move(routine), key);
}

void Component::stopRoutines(const void* key) { disown(tasks_, key); }

void Component::stopAllRoutines() { disownAll(tasks_); }

bool Component::hasRoutine(const void* key) const { return std::ranges::find(tasks_, key, &Task::key) != tasks_.end(); }

void Component::scheduleCall(std::function<void()> action, const void* key, float delay, float interval) {
    object_->scene().scheduler().schedule(*this, std::move(action), key, delay, interval);
}

void Component::cancelCalls(const void* key) { disown(calls_, key); }

void Component::cancelAllCalls() { disownAll(calls_); }

bool Component::hasCall(const void* key) const {
    return std::ranges::find(calls_, key, &DelayedCall::key) != calls_.end();
}

}  // namespace engine
