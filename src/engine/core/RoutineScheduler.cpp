/*
 * Coroutines are kept as entries and driven from Tick. A co_await stores its condition in the
 * promise, IsReady tests that condition on later frames, and Resume runs the routine to its next
 * wait or its end. An ended routine leaves an entry with a null handle, which Tick removes once
 * its pass is over, so that stopping or starting routines from inside one does not shift the
 * entries being visited. Delayed calls run after the routines.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace {
// Times are sums of many frame lengths and can land a hair below the due time; without this slack
// such a wait would last one frame more.
constexpr double TimeEpsilon = 1e-6;

RoutineWait WaitFor(RoutineWait::Kind kind, double untilTime = 0.0)
{
    RoutineWait wait;
    wait.kind = kind;
    wait.untilTime = untilTime;
    return wait;
}
}

void Routine::promise_type::unhandled_exception()
{
    try {
        // Rethrown only to learn its type. Nothing leaves this handler, so the coroutine goes on
        // to its final suspend and Resume frees it as if it had returned.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("[Routine] stopped by an unknown exception");
    }
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Seconds seconds)
{
    wait = WaitFor(RoutineWait::Kind::ScaledTime, World::Current().time.time + seconds.value);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(SecondsRealtime seconds)
{
    wait = WaitFor(RoutineWait::Kind::RealTime, World::Current().time.unscaledTime + seconds.value);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Until until)
{
    wait = WaitFor(RoutineWait::Kind::Predicate);
    wait.predicate = std::move(until.predicate);
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(RoutineHandle handle)
{
    wait = WaitFor(RoutineWait::Kind::Routine);
    wait.routineId = handle.id;
    return {};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine&& child)
{
    // The child runs to its first wait inside this call, while the parent is still running. Even a
    // child that finishes there holds the parent until a later frame.
    RoutineHandle handle = World::Current().routines.Start(owner, std::move(child));
    return await_transform(handle);
}

RoutineScheduler::~RoutineScheduler()
{
    for (auto& entry : entries)
        if (entry->handle)
            entry->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine)
{
    // Takes the frame over from the Routine, whose destructor would otherwise destroy it on
    // return.
    Routine::Handle handle = routine.Release();
    if (!handle)
        return {};
    handle.promise().owner = owner;
    // Ids start at 1, leaving 0 for a handle that names nothing. The entry has its own allocation
    // because the routine may start others, and growing the vector must not move the one being
    // resumed.
    entries.push_back(std::make_unique<Entry>(Entry{++lastId, owner, handle, world.time.frameCount}));
    Entry& entry = *entries.back();
    RoutineHandle result{entry.id};
    // Like any timed routine, it runs at once up to its first wait.
    Resume(entry);
    return result;
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
    for (auto& entry : entries) {
        if (entry->id != handle.id || !entry->handle)
            continue;
        // A coroutine's frame must not be destroyed while it executes, so a routine that stops
        // itself is only marked; Resume destroys it at its next suspension.
        if (entry->running) {
            entry->stopRequested = true;
        } else {
            entry->handle.destroy();
            entry->handle = {};
            ++ended;
        }
    }
}

void RoutineScheduler::StopAll(const Component* owner)
{
    for (auto& entry : entries)
        if (entry->owner == owner && entry->handle)
            Stop({entry->id});
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
    return std::any_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e->id == handle.id && e->handle && !e->stopRequested; });
}

std::size_t RoutineScheduler::RunningCount() const
{
    return std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e->handle && !e->stopRequested; });
}

void RoutineScheduler::Invoke(Component* owner, std::function<void()> call, float seconds)
{
    // The due time is fixed now in scaled time: 2.5 seconds asked for at 10.0 falls due at 12.5,
    // and a held clock puts it off.
    delayedCalls.push_back({owner, std::move(call), world.time.time + seconds});
}

void RoutineScheduler::CancelInvokes(const Component* owner)
{
    for (DelayedCall& call : delayedCalls)
        if (call.owner == owner)
            call.owner = nullptr;
    std::erase_if(delayedCalls, [](const DelayedCall& c) { return c.owner == nullptr; });
}

bool RoutineScheduler::IsReady(const Entry& entry) const
{
    // One resume a frame at most: a routine suspended in frame 10 is not looked at before frame
    // 11, even for a wait of zero seconds.
    if (world.time.frameCount <= entry.suspendedFrame)
        return false;
    const RoutineWait& wait = entry.handle.promise().wait;
    switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::Frame:
        return true;
    case RoutineWait::Kind::ScaledTime:
        return world.time.time + TimeEpsilon >= wait.untilTime;
    case RoutineWait::Kind::RealTime:
        return world.time.unscaledTime + TimeEpsilon >= wait.untilTime;
    case RoutineWait::Kind::Predicate:
        return wait.predicate();
    case RoutineWait::Kind::Routine:
        // A stopped or unknown id counts as finished. An awaited child is listed after its parent,
        // so one that ends during the pass of frame 12 lets the parent go on in frame 13.
        return !IsRunning({wait.routineId});
    }
    return true;
}

void RoutineScheduler::Resume(Entry& entry)
{
    entry.running = true;
    entry.handle.resume();
    entry.running = false;
    entry.suspendedFrame = world.time.frameCount;
    if (entry.handle.done() || entry.stopRequested) {
        entry.handle.destroy();
        entry.handle = {};
        ++ended;
    }
}

void RoutineScheduler::Tick()
{
    // Routines started during the pass have already run to their first wait, so they are left out.
    // Indexing stays valid when a start reallocates the vector.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.handle && IsReady(entry))
            Resume(entry);
    }
    // Most frames end no routine: the list is only combed when one did.
    if (ended > 0) {
        std::erase_if(entries, [](const auto& e) { return !e->handle; });
        ended = 0;
    }

    // Due calls are moved out before any of them runs, since a call may itself use Invoke or
    // CancelInvokes and change delayedCalls. The null owner left behind marks the old slot for
    // removal.
    std::vector<DelayedCall> due;
    for (DelayedCall& call : delayedCalls)
        if (world.time.time + TimeEpsilon >= call.dueTime)
            due.push_back(std::exchange(call, {nullptr, {}, 0.0}));
    std::erase_if(delayedCalls, [](const DelayedCall& c) { return c.owner == nullptr; });
    for (DelayedCall& call : due)
        call.call();
}
