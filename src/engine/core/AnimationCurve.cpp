/*
 * Builds curves from keyframes kept in time order and evaluates them. The constructor and AddKey
 * both maintain that order, which Evaluate relies on for its binary search.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyframes(std::move(keys))
{
    // A stable sort leaves keys with equal times in the order given; AddKey likewise puts a new
    // key after its equals.
    std::stable_sort(keyframes.begin(), keyframes.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    const float slope = timeEnd == timeStart ? 0.0f : (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key)
{
    auto at = std::upper_bound(keyframes.begin(), keyframes.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keyframes.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const
{
    if (keyframes.empty())
        return 0.0f;
    if (time <= keyframes.front().time)
        return keyframes.front().value;
    if (time >= keyframes.back().time)
        return keyframes.back().value;
    // The two range tests above ensure that a key exists on both sides, so next and next - 1 are
    // valid.
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f)
        return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    // Tangents are slopes per unit of time, so they are scaled by span to match t, which runs from
    // 0 to 1. For EaseInOut(0, 0, 2, 10) at time 0.5, t is 0.25, h01 is 0.15625 and the result
    // 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
