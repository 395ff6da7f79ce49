#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

class Component;

// Awaitables of a timed routine.
struct NextFrame { };
struct Seconds {
    float value;
}; // scaled game time
struct SecondsRealtime {
    float value;
}; // unscaled time, runs while paused
struct Until {
    std::function<bool()> predicate;
};

// Names a started routine; waiting on it resumes once it has finished or was stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended routine waits for; read by the scheduler.
struct RoutineWait {
    enum class Kind { None, Frame, ScaledTime, RealTime, Predicate, Routine };
    Kind kind = Kind::None;
    double untilTime = 0.0;
    std::function<bool()> predicate;
    std::uint64_t routineId = 0;
};

// A C++20 coroutine run by the world's scheduler for a component:
//   Routine Blink() { while (true) { co_await Seconds{0.5f}; Toggle(); } }
//   StartRoutine(Blink());
// A member-function coroutine is safe: it lives no longer than its owner. A capturing lambda
// coroutine is not (its captures die with the lambda object); pass values as parameters instead.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception();

        struct Suspend {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept { }
            void await_resume() const noexcept { }
        };
        // Inline: every walking unit waits for the next frame each frame. The fields are set in
        // place rather than through a whole new wait, whose empty predicate would be moved in.
        Suspend await_transform(NextFrame)
        {
            wait.kind = RoutineWait::Kind::Frame;
            wait.untilTime = 0.0;
            if (wait.predicate)
                wait.predicate = nullptr;
            wait.routineId = 0;
            return {};
        }
        Suspend await_transform(Seconds seconds);
        Suspend await_transform(SecondsRealtime seconds);
        Suspend await_transform(Until until);
        Suspend await_transform(RoutineHandle handle);
        Suspend await_transform(Routine&& child); // starts the child on the same owner and waits for it
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) { }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) { }
    void Reset()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};
