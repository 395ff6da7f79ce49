/*
 * Collects set-aside records per world; Add appends before it raises Changed, so a listener
 * reading All finds the new entry.
 */
#include "progress/SetAsideRecords.h"

#include "engine/core/World.h"

#include <memory>

SetAsideRecords& SetAsideRecords::Of(World& world)
{
    if (SetAsideRecords* existing = world.Service<SetAsideRecords>())
        return *existing;
    return world.SetService(std::make_unique<SetAsideRecords>());
}

void SetAsideRecords::Add(Kept record)
{
    kept.push_back(std::move(record));
    Changed.Invoke();
}
