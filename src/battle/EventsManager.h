#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunValue.h"

// Class-wide battle events.
class EventsManager {
public:
    // Raised with the new owner's group id each time an area changes owner.
    static inline const RunValue<Event<int>> OnUnitReachedArea;
};
