#include "battle/EventsManager.h"

#include "engine/core/StaticReset.h"

thread_local Event<int> EventsManager::OnUnitReachedArea;

namespace {
// Handlers of one run must not outlive its world.
const StaticReset resetEvents([] { EventsManager::OnUnitReachedArea.Clear(); });
}
