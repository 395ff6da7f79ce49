#pragma once
#include "engine/core/Event.h"

// Class-wide battle events.
class EventsManager {
public:
    // Raised with the new owner's group id each time an area changes owner.
    static thread_local Event<int> OnUnitReachedArea;
};
