#pragma once
#include "engine/core/Component.h"

class GameObject;

// Holds an effect back for a moment each time its object is shown.
class ParticleStartDelay : public Component {
public:
    GameObject* Particle = nullptr;
    float Delay = 0.0f;

    void OnEnable() override;

private:
    Routine ShowAfterDelay();
};
