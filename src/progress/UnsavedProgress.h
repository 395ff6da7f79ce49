#pragma once
#include "engine/core/Event.h"

class World;

// Whether this run's progress is kept from the disk, for the game's UI to say so (ui/UnsavedNotice,
// connected by the scenes): stored records held back from saving (HeldRecords), or a last save
// that the store refused (a full disk, a locked store) until a save goes through again. Told
// again on every change of either.
class UnsavedProgress {
public:
    // The world's, made on first use.
    static UnsavedProgress& Of(World& world);

    bool IsUnsaved() const { return held || saveFailed; }
    bool LastSaveFailed() const { return saveFailed; }
    void SetHeld(bool held);
    void SetLastSaveFailed(bool failed);

    Event<bool> Changed;

private:
    bool held = false;
    bool saveFailed = false;
};
