#pragma once
#include "engine/core/World.h"

#include <utility>

// A class-level value that belongs to the run rather than to the process: each world keeps its
// own copy, made from the declared value on first use, so a new world starts as a fresh launch
// would. Outside any world (the tools) a copy of the process's own is used.
template <typename T>
class RunValue {
public:
    RunValue() : RunValue(T{}) { }
    explicit RunValue(T initial) : initial(initial), outside(std::move(initial)) { }
    RunValue(const RunValue&) = delete;
    RunValue& operator=(const RunValue&) = delete;

    T& get() const { return World::HasCurrent() ? World::Current().RunState(this, initial) : outside; }
    operator T&() const { return get(); }
    T& operator*() const { return get(); }
    T* operator->() const { return &get(); }
    // Compares the run's copy, also where a conversion would not be looked for (templates).
    template <typename U>
    bool operator==(const U& other) const
    {
        return get() == other;
    }
    // Sets the run's copy; the declared value stays as it was.
    const RunValue& operator=(T value) const
    {
        get() = std::move(value);
        return *this;
    }

private:
    const T initial;
    mutable T outside;
};
