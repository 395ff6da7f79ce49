#pragma once
#include "battle/TutorialItem.h"
#include "engine/core/Component.h"

#include <vector>

class GameObject;

// The hand that shows a new player the drag to make in the first three campaign levels: it
// presses on the source area, slides to the target and lifts, over and over, until the player
// releases a drag.
class Tutorial : public Component {
public:
    static constexpr int TutorialLevels = 3;
    static constexpr float PressSeconds = 0.5f;
    static constexpr float SlideSeconds = 1.2f;
    static constexpr float LiftSeconds = 0.5f;

    GameObject* arm = nullptr;
    TutorialItem curent;
    // One move per tutorial level, by level index.
    std::vector<TutorialItem> itemsTutorial;
    RoutineHandle coroutine;
    float StartScale = 0.4f;
    float EndScale = 0.2f;
    float EndUnscale = 0.4f;

    static bool IsNeedTutorial();
    // Shows the hand (one second into a battle) or hides it (once the player has released a drag).
    void CanShowTutorial(bool Show);

    void References(ReferenceVisitor& v) override { v.Ref("arm", arm); }

private:
    // The argument is the move to show; the loop reads curent, which CanShowTutorial has set.
    Routine StartTutorial(TutorialItem item);
};
