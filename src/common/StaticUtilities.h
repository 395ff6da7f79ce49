#pragma once
#include "engine/core/Random.h"
#include "engine/core/Routine.h"

#include <functional>
#include <ranges>
#include <utility>
#include <vector>

class Component;

// Small helpers shared by many screens: a frame-driven timed action behind every short animation,
// a frame-count delay, a shuffle that works on a copy and a uniform random pick.
class StaticUtilities {
public:
    // Runs on owner (its life bounds the routine). Progress goes from about deltaTime / timeNeeded
    // upward and can pass 1 on the last regular step; a final step always reports exactly 1 before
    // onFinishAction. Any of the three actions may be empty. Another routine may wait on the result.
    static RoutineHandle TimedAction(Component* owner, float timeNeeded,
                                     std::function<void(float)> everyFrameActionWithTime,
                                     std::function<void()> everyFrameActionWithoutTime,
                                     std::function<void()> onFinishAction);

    // Calls onFinishAction after the given number of frames (in the same frame when frames <= 0).
    static RoutineHandle TimedActionFrames(Component* owner, int frames, std::function<void()> onFinishAction);

    // The routines behind the two calls above.
    static Routine TimedActionCoroutine(float timeNeeded, std::function<void(float)> everyFrameActionWithTime,
                                        std::function<void()> everyFrameActionWithoutTime,
                                        std::function<void()> onFinishAction);
    static Routine TimedActionFramesCoroutine(int frames, std::function<void()> onFinishAction);

    // A shuffled copy (Fisher-Yates from the back); the argument keeps its order.
    template <typename T>
    static std::vector<T> Shuffle(const std::vector<T>& list)
    {
        std::vector<T> copy = list;
        Random& random = Random::Global();
        for (int i = static_cast<int>(copy.size()); i > 0;) {
            const int j = random.Range(0, i);
            --i;
            using std::swap;
            swap(copy[i], copy[j]);
        }
        return copy;
    }

    // A uniformly chosen element, or the empty value of the element type when there is none.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> RandomElement(const List& list)
    {
        const int count = static_cast<int>(std::ranges::size(list));
        if (count == 0)
            return {};
        return std::ranges::begin(list)[Random::Global().Range(0, count)];
    }

    template <typename T>
    static std::vector<T> CopyList(const std::vector<T>& list)
    {
        return list;
    }
};
