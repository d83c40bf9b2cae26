#pragma once
#include <exception>
#include <utility>

#include "platform/core/Coro.h"

namespace pl {

// What a suspended timed sequence waits for.
struct WaitState {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Child } kind = Kind::None;
    double until = 0;       // game time (scaled or real) at which the wait is over
    long frame = 0;         // frame in which the wait began
};

// A timed sequence: a coroutine that the engine resumes on later frames.
// Start one with Component::StartCoroutine(SomeCo()); it stops with its object.
class Task {
public:
    struct promise_type {
        WaitState wait;
        coro::coroutine_handle<promise_type> child;  // a nested sequence being awaited
        Task get_return_object() { return Task(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : h_(h) {}
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) { Reset(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    Handle Release() { return std::exchange(h_, {}); }
    bool Valid() const { return static_cast<bool>(h_); }

    // Awaiting a Task runs it as a nested sequence; the parent resumes when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    void await_suspend(Handle parent) noexcept {
        parent.promise().wait.kind = WaitState::Kind::Child;
        parent.promise().child = Release();
    }
    void await_resume() const noexcept {}

private:
    void Reset() { if (h_) { h_.destroy(); h_ = {}; } }
    Handle h_{};
};

// co_await WaitSeconds(1): waits one second of scaled time (stands still at time scale 0).
struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitSecondsRealtime(1): waits one second of unscaled time.
struct WaitSecondsRealtime {
    float seconds;
    explicit WaitSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes after the frame steps of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await EndOfFrame(): resumes at the end of this frame, after drawing.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace pl
