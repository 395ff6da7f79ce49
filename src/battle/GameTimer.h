#pragma once
#include "engine/core/Component.h"

// Counts scaled play time, also in the menu, in whole seconds; survives scene changes.
class GameTimer : public Component {
public:
    float inGameTimer = 0.0f;

    void Awake() override;
    void Update() override;
};
