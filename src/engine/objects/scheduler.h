#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/objects/routine.h"

namespace engine {

class Clock;
class Component;

/// One running instance of a routine.
struct Task {
    const Clock& clock;
    Component* owner;  ///< null once it has ended or been stopped
    const void* key;
    Routine routine;
    Routine::Handle innermost;  ///< the routine itself, or the one that it awaits
    Wait::Kind waitingFor = Wait::Kind::NextFrame;
    std::int64_t waitingSince = 0;
    double due = 0;
};

struct DelayedCall {
    Component* owner;  ///< null once it has fired or been cancelled
    const void* key;
    std::function<void()> action;
    double due;
    float interval;
};

/// Runs a scene's routines and delayed calls. Stopping one only marks it: it is freed between phases of the step,
/// when none is running, so a routine may safely stop itself.
class Scheduler {
public:
    /// How early a wait may end, so that 0.1 s is six steps whichever way the floats round.
    static constexpr double tolerance = 1e-5;

    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    void start(Component& owner, Routine routine, const void* key);
    void schedule(Component& owner, std::function<void()> action, const void* key, float delay, float interval);

    void runCalls();
    void runRoutines(bool atEndOfFrame);

private:
    bool isDue(const Task& task) const;
    static void resume(Task& task);

    const Clock& clock_;
    std::vector<std::unique_ptr<Task>> tasks_;
    std::vector<std::unique_ptr<DelayedCall>> calls_;
};

}  // namespace engine
