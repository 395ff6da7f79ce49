/*
 * Spaces battle pulses with a countdown that Update lowers and an accepted pulse refills; enabling
 * also starts it full, so the first pulse waits too.
 */
#include "services/Vibrate.h"

#include "engine/core/Time.h"
#include "engine/input/Haptics.h"
#include "progress/Progress.h"

void Vibrate::OnEnable() { curenttime = time; }

void Vibrate::Update() { curenttime -= Time::deltaTime(); }

void Vibrate::VibrateArea() { Haptics::LightImpact(); }

void Vibrate::BattleVibration()
{
    if (!Progress::settings().IsVibration || curenttime > 0.0f)
        return;
    curenttime = time;
    Haptics::LightImpact();
}
