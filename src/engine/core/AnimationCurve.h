#pragma once
#include <vector>

// Keyframes with tangents, evaluated as a cubic Hermite curve between neighbours and held
// constant beyond the first and last key.
class AnimationCurve {
public:
    struct Keyframe {
        float time = 0.0f;
        float value = 0.0f;
        float inTangent = 0.0f;
        float outTangent = 0.0f;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    void AddKey(Keyframe key);
    const std::vector<Keyframe>& keys() const { return keyframes; }
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keyframes;
};
