#pragma once
#include "engine/core/Event.h"

class World;

// Whether this run holds back stored progress from saving (HeldRecords), for the game's UI to say
// so (ui/UnsavedNotice, connected by the scenes). Told again on every change of what is held.
class UnsavedProgress {
public:
    // The world's, made on first use.
    static UnsavedProgress& Of(World& world);

    bool IsUnsaved() const { return unsaved; }
    void Set(bool unsaved);

    Event<bool> Changed;

private:
    bool unsaved = false;
};
