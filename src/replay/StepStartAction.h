#pragma once
#include "engine/core/World.h"

#include <functional>
#include <utility>

// Runs an action once, at the start of the next step, before any Update: where the window
// applies the player's input, so a battle set up here starts as one set up by the menu's button.
class StepStartAction : public FrameSystem {
public:
    explicit StepStartAction(std::function<void()> action) : action(std::move(action)) { }
    void BeforeUpdate() override
    {
        if (action)
            std::exchange(action, {})();
    }

private:
    std::function<void()> action;
};
