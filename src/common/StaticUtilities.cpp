/*
 * Starts routines on an owner component that act on each frame and then call a finishing action
 * once. The two public starters move their callbacks into a coroutine, which takes them by value
 * because it outlives the call that made it.
 */
#include "common/StaticUtilities.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

RoutineHandle StaticUtilities::TimedAction(Component* owner, float timeNeeded,
                                           std::function<void(float)> everyFrameActionWithTime,
                                           std::function<void()> everyFrameActionWithoutTime,
                                           std::function<void()> onFinishAction)
{
    return owner->StartRoutine(TimedActionCoroutine(timeNeeded, std::move(everyFrameActionWithTime),
                                                    std::move(everyFrameActionWithoutTime), std::move(onFinishAction)));
}

RoutineHandle StaticUtilities::TimedActionFrames(Component* owner, int frames, std::function<void()> onFinishAction)
{
    return owner->StartRoutine(TimedActionFramesCoroutine(frames, std::move(onFinishAction)));
}

Routine StaticUtilities::TimedActionCoroutine(float timeNeeded, std::function<void(float)> everyFrameActionWithTime,
                                              std::function<void()> everyFrameActionWithoutTime,
                                              std::function<void()> onFinishAction)
{
    // The references stay valid across the waits, since they point at the parameters kept in the
    // coroutine's own frame.
    const auto step = [&](float progress) {
        if (everyFrameActionWithoutTime)
            everyFrameActionWithoutTime();
        if (everyFrameActionWithTime)
            everyFrameActionWithTime(progress);
    };
    float t = 0.0f;
    // With frames of 0.4 s and a duration of 1 s the steps report 0.4, 0.8 and 1.2, then the
    // closing 1. A zero duration reports 1, waits one frame and reports 1 again.
    do {
        // A zero duration is over at once; callers clamp the progress anyway.
        t += timeNeeded > 0.0f ? Time::deltaTime() / timeNeeded : 1.0f;
        step(t);
        co_await NextFrame{};
    } while (t < 1.0f);
    step(1.0f);
    if (onFinishAction)
        onFinishAction();
}

Routine StaticUtilities::TimedActionFramesCoroutine(int frames, std::function<void()> onFinishAction)
{
    for (int i = 0; i < frames; ++i)
        co_await NextFrame{};
    if (onFinishAction)
        onFinishAction();
}
