/*
 * Runs coroutines and delayed calls for components; an entry is also listed with its owner, and a
 * null owner marks it as over. A routine runs until it waits; the wait records in its Task when to
 * go on, and later passes compare that with the clock. Ended entries stay allocated until the end
 * of a pass, so pointers taken earlier in it remain valid.
 */
#include "engine/objects/scheduler.h"

#include <algorithm>

#include "engine/app/clock.h"
#include "engine/objects/component.h"

namespace engine {

void Routine::Suspension::await_suspend(Handle routine) const {
    Task& task = *routine.promise().task;
    task.innermost = routine;
    task.waitingFor = wait.kind;
    task.waitingSince = task.clock.frame();
    task.due = (wait.kind == Wait::Kind::RealTime ? task.clock.realTime() : task.clock.gameTime()) + wait.duration;
}

// Runs the awaited routine at once, up to its first wait. If it ends without one, false lets the
// caller go on without suspending; otherwise the caller link lets Scheduler::resume() climb back.
bool Routine::Call::await_suspend(Handle caller) const {
    callee.promise().task = caller.promise().task;
    callee.promise().caller = caller;
    callee.resume();
    return !callee.done();
}

void Routine::Call::await_resume() const {
    if (callee.promise().failure) std::rethrow_exception(callee.promise().failure);
}

void Scheduler::start(Component& owner, Routine routine, const void* key) {
    const Routine::Handle handle = routine.handle();
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(Task{clock_, &owner, key, std::move(routine), handle}));
    handle.promise().task = &task;
    owner.tasks_.push_back(&task);
    resume(task);
}

void Scheduler::schedule(Component& owner, std::function<void()> action, const void* key, float delay, float interval) {
    calls_.push_back(std::make_unique<DelayedCall>(
        DelayedCall{&owner, key, std::move(action), clock_.gameTime() + delay, interval}));
    owner.calls_.push_back(calls_.back().get());
}

void Scheduler::runCalls() {
    std::vector<DelayedCall*> due;
    for (const auto& call : calls_) {
        if (call->owner && call->due <= clock_.gameTime() + tolerance) due.push_back(call.get());
    }
    std::ranges::stable_sort(due, {}, &DelayedCall::due);
    for (DelayedCall* call : due) {
        if (!call->owner) continue;
        if (call->interval > 0) {
            // Missed beats aren't made up: due at 1 with interval 0.5 but run at 3, the next is
            // max(1.5, 3) = 3, so it fires once now and again in the next run.
            call->due = std::max(call->due + call->interval, clock_.gameTime());
        } else {
            std::erase(std::exchange(call->owner, nullptr)->calls_, call);
        }
        call->action();
    }
    std::erase_if(calls_, [](const auto& call) { return !call->owner; });
}

void Scheduler::runRoutines(bool atEndOfFrame) {
    const std::size_t count = tasks_.size();  // those started from here on have had their turn
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks_[i];
        if (task.owner && (atEndOfFrame ? task.waitingFor == Wait::Kind::EndOfFrame : isDue(task))) resume(task);
    }
    if (atEndOfFrame) std::erase_if(tasks_, [](const auto& task) { return !task->owner; });
}

bool Scheduler::isDue(const Task& task) const {
    // So seconds(0) begun in frame 10 goes on in frame 11 at the earliest.
    if (task.waitingSince == clock_.frame()) return false;
    switch (task.waitingFor) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::GameTime: return task.due <= clock_.gameTime() + tolerance;
        case Wait::Kind::RealTime: return task.due <= clock_.realTime() + tolerance;
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

// Starts with the innermost routine. If that ends, its caller goes on in the same pass, and so on
// outwards until one waits again. An exception climbs the same way through await_resume(); one
// that leaves the outermost routine is thrown from here, once the task is marked as ended.
void Scheduler::resume(Task& task) {
    for (Routine::Handle routine = task.innermost; routine; routine = routine.promise().caller) {
        routine.resume();
        if (!routine.done()) return;
    }
    if (task.owner) std::erase(std::exchange(task.owner, nullptr)->tasks_, &task);
    if (const auto failure = task.routine.handle().promise().failure) std::rethrow_exception(failure);
}

}  // namespace engine
