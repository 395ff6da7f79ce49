#include "world/ParticleStartDelay.h"

#include "engine/core/GameObject.h"

void ParticleStartDelay::OnEnable()
{
    if (!Particle)
        return;
    Particle->SetActive(false);
    StartRoutine(ShowAfterDelay());
}

Routine ParticleStartDelay::ShowAfterDelay()
{
    co_await Seconds{Delay};
    Particle->SetActive(true);
}
