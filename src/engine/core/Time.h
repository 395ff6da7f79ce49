#pragma once
#include <cstdint>

// The frame clock of one world.
struct TimeState {
    double time = 0.0; // scaled seconds since the world started
    double unscaledTime = 0.0;
    float deltaTime = 0.0f; // scaled length of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f; // 0 freezes battles, scaled waits and delayed calls
    float maximumDeltaTime = 0.1f; // a real-time loop never feeds a longer frame
    std::uint64_t frameCount = 0;

    float ClampRealFrame(float realSeconds) const;
    void Advance(float seconds);
};

// Reads the clock of the current world.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static std::uint64_t frameCount();
};
