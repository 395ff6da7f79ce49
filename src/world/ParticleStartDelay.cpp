/*
 * Hides the particle object on enable and starts a routine that shows it again after Delay
 * seconds. Without a particle no routine starts.
 */
#include "world/ParticleStartDelay.h"

#include "engine/core/GameObject.h"

void ParticleStartDelay::OnEnable()
{
    if (Particle)
        StartRoutine(ShowAfterDelay());
}

Routine ParticleStartDelay::ShowAfterDelay()
{
    Particle->SetActive(false);
    co_await Seconds{Delay};
    Particle->SetActive(true);
}
