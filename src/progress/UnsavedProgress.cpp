/*
 * Joins two independent flags of a world into one unsaved state; each setter stores its flag, then
 * raises Changed with the joint value, changed or not.
 */
#include "progress/UnsavedProgress.h"

#include "engine/core/World.h"

#include <memory>

UnsavedProgress& UnsavedProgress::Of(World& world)
{
    if (UnsavedProgress* existing = world.Service<UnsavedProgress>())
        return *existing;
    return world.SetService(std::make_unique<UnsavedProgress>());
}

void UnsavedProgress::SetHeld(bool held)
{
    this->held = held;
    Changed.Invoke(IsUnsaved());
}

void UnsavedProgress::SetLastSaveFailed(bool failed)
{
    saveFailed = failed;
    Changed.Invoke(IsUnsaved());
}
