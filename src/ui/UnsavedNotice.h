#pragma once

class World;

// The bar across the top of the screen that tells the player their progress is not being saved.
// It survives scene loads and stays until saving is safe again. Follow() shows and hides it with
// the world's UnsavedProgress from then on (and at once when it is already unsaved).
class UnsavedNotice {
public:
    static constexpr const char* ObjectName = "CanvasUnsavedNotice";
    static constexpr const char* Message =
        "Your progress is not being saved: the saved game could not be read or set aside safely.";
    static constexpr const char* SaveFailedMessage =
        "Your progress is not being saved: the last save failed (is the disk full?). It is tried again at "
        "the next save.";

    static void Follow(World& world);
    // Says why: a failed save before held records, as it loses progress now. Shown already, it
    // changes its words.
    static void Show(World& world);
    static void Hide(World& world);
};
