#pragma once
#include <cassert>
#include <cstdint>
#include <set>

// The frame clock of one world.
struct TimeState {
    double time = 0.0; // scaled seconds since the world started
    double unscaledTime = 0.0;
    float deltaTime = 0.0f; // scaled length of this frame
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f; // 0 freezes battles, scaled waits and delayed calls
    std::uint64_t frameCount = 0;
    // What holds scaled time still, whatever the scale (see Time::Hold).
    std::set<const void*> holders;

    void Advance(float seconds);
};

// Reads the clock of the current world.
class Time {
public:
    // Inline: every walking unit reads the clock each frame.
    static float deltaTime() { return Clock().deltaTime; }
    static float unscaledDeltaTime() { return Clock().unscaledDeltaTime; }
    static double time() { return Clock().time; }
    static double unscaledTime() { return Clock().unscaledTime; }
    // The scale in effect: 0 while the clock is held.
    static float timeScale();
    // The scale asked for; a held clock keeps it for when it is let go.
    static void SetTimeScale(float scale);
    // Something that covers the whole game (a full-screen advert, its loading overlay) holds
    // scaled time still while it is up, as a phone pauses a game under an advert: no battle,
    // countdown or timed wait moves on, and a scale set meanwhile waits for the last holder to
    // let go. Holding twice is holding once.
    static void Hold(const void* holder);
    static void Release(const void* holder);
    static bool IsHeld();
    static std::uint64_t frameCount() { return Clock().frameCount; }

private:
    friend class World;
    // The clock of this thread's world, set while the world exists.
    static inline thread_local TimeState* current = nullptr;
    static TimeState& Clock()
    {
        assert(current && "no World exists");
        return *current;
    }
};
