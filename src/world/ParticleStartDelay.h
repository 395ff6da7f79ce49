#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GameObject;

// Holds an effect back for a moment each time its object is shown.
class ParticleStartDelay : public Component {
public:
    GameObject* Particle = nullptr;
    float Delay = 0.0f; // seconds of game time

    void OnEnable() override;

    void References(ReferenceVisitor& v) override { v.Ref("Particle", Particle); }

private:
    Routine ShowAfterDelay();
};
