#pragma once

// Turns the window's real frame times into whole steps of the battle's fixed length, so a
// display at 144 Hz, one at 30 Hz and a stuttering one all play the same battle, step for step.
// A frame shorter than a step pays for none and its time waits for the next; after a stall
// (a window drag, a slow disk) only a few steps are played and the rest of the time is dropped,
// so the battle does not jump.
class FixedStepAccumulator {
public:
    static constexpr float DefaultStep = 1.0f / 60.0f;
    static constexpr int DefaultMaxSteps = 4;

    explicit FixedStepAccumulator(float step = DefaultStep, int maxSteps = DefaultMaxSteps)
        : step(step), maxSteps(maxSteps)
    {
    }

    // The steps that a frame of that many real seconds pays for.
    int Add(double realSeconds) { return Add(realSeconds, maxSteps); }
    // The same with a cap of this frame's own: a replay watched fast lets slow frames pay for
    // more, where a battle in play would rather drop the time than jump.
    int Add(double realSeconds, int cap);
    int MaxSteps() const { return maxSteps; }
    float Step() const { return step; }
    // Real time not yet spent on a step.
    double Pending() const { return pending; }

private:
    float step;
    int maxSteps;
    double pending = 0.0;
};
