#pragma once
#include "engine/core/Singletone.h"

// The haptic pulses of a battle: a tap when the player presses an own area, and a pulse when
// the player's units hit, at most one per `time` so a wave does not buzz continuously.
class Vibrate : public Singletone<Vibrate> {
public:
    float time = 0.1f; // the shortest gap between two battle pulses
    float curenttime = 0.0f; // left before the next battle pulse; may go below zero

    // Always pulses: the press is the player's own action.
    void VibrateArea();
    // Pulses when vibration is on and the gap has passed.
    void BattleVibration();

    void OnEnable() override;
    void Update() override;
};
