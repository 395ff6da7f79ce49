#include "progress/UnsavedProgress.h"

#include "engine/core/World.h"

#include <memory>

UnsavedProgress& UnsavedProgress::Of(World& world)
{
    if (UnsavedProgress* existing = world.Service<UnsavedProgress>())
        return *existing;
    return world.SetService(std::make_unique<UnsavedProgress>());
}

void UnsavedProgress::Set(bool unsaved)
{
    this->unsaved = unsaved;
    Changed.Invoke(unsaved);
}
