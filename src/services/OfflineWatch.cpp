/*
 * Sums the time of consecutive offline frames and compares it with the limit after each one.
 */
#include "services/OfflineWatch.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"

bool OfflineWatch::Step(const World& world, float deltaTime)
{
    // Without this service the world counts as online, leaving F10 as the only trigger.
    const Reachability* internet = world.Service<Reachability>();
    const bool offline = (internet && !internet->IsReachable()) || Input::GetKey(KeyCode::F10);
    if (!offline) {
        Restart();
        return false;
    }
    timeOffline += deltaTime;
    return timeOffline >= SecondsToGiveUp;
}
