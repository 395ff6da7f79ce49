#pragma once
#include "engine/core/World.h"

namespace online {

class LockstepBattle;

// Runs the world's online battle around every step, whatever the tree of the scene looks like,
// so that every game of the battle applies its orders at the same point of a step.
class LockstepClock : public FrameSystem {
public:
    explicit LockstepClock(World&) { }

    LockstepBattle* Battle = nullptr;

    void BeforeUpdate() override;
    void AfterLateUpdate() override;
};

}
