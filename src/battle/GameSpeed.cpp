/*
 * Flips the battle speed; a value other than Normal returns to Normal.
 */
#include "battle/GameSpeed.h"

void GameSpeed::Toggle() { StepsPerFrame = StepsPerFrame == Normal ? Fast : Normal; }
