#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct Task;

/// What a routine waits for. Made by seconds(), realSeconds(), nextFrame() and endOfFrame().
struct Wait {
    enum class Kind { NextFrame, GameTime, RealTime, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float duration = 0;
};

/// Game time: stretched by slow motion, frozen at time scale 0. Always waits at least until the next step.
inline Wait seconds(float duration) { return {Wait::Kind::GameTime, duration}; }
inline Wait realSeconds(float duration) { return {Wait::Kind::RealTime, duration}; }
inline Wait nextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A timed routine: a coroutine that a component starts with start<&Class::Method>(). It may `co_await` a Wait, or
/// another Routine, which then runs as a part of it. Take parameters by value: the caller is gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle routine) const;
        void await_resume() const noexcept {}
    };

    struct Call {
        Handle callee;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Handle caller) const;
        void await_resume() const;
    };

    struct promise_type {
        Task* task = nullptr;
        Handle caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        Suspension await_transform(Wait wait) { return {wait}; }
        Call await_transform(const Routine& routine) { return {routine.handle_}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle handle() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Goes on at once if the condition holds, else tests it once every step.
template <class Condition>
Routine until(Condition condition) {
    while (!condition()) co_await nextFrame();
}

}  // namespace engine
