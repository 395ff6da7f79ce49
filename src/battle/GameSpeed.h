#pragma once
#include "engine/core/RunValue.h"

// The campaign's fast forward: how many battle steps the window plays for each step's worth of
// real time. The steps keep their fixed length, so a battle at 2x is the same battle, shown
// faster, and whatever counts game seconds counts them as at 1x.
class GameSpeed {
public:
    static constexpr int Normal = 1;
    static constexpr int Fast = 2;

    static inline const RunValue<int> StepsPerFrame{Normal};

    // 1x to 2x and back.
    static void Toggle();
    static void Reset() { StepsPerFrame = Normal; }
};
