#pragma once

// Enemy tuning carried by an area; a captured area takes over the tuning of its conqueror's source.
struct AISettings {
    float WaitTime = 5.0f;
    bool CanAttackFirst = false;
    float StepToAttackUS = 3.0f;
    float minusSpeedSpawn = 0.0f;
};
