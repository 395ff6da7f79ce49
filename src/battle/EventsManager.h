#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunValue.h"

// Class-wide battle events.
class EventsManager {
public:
    // Raised with the new owner's group id each time an area changes owner.
    static inline const RunValue<Event<int>> OnUnitReachedArea;
    // Raised with the group id of each unit that falls: a walking unit beaten in a fight, and
    // both the attacker and the defender where an attacker meets a garrison.
    static inline const RunValue<Event<int>> OnUnitFell;
};
