/*
 * Forwards the step's two hooks to the battle, doing nothing without one.
 */
#include "online/LockstepClock.h"

#include "online/LockstepBattle.h"

namespace online {

void LockstepClock::BeforeUpdate()
{
    if (Battle)
        Battle->BeforeStep();
}

void LockstepClock::AfterLateUpdate()
{
    if (Battle)
        Battle->AfterStep();
}

}
