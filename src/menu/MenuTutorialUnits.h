#pragma once
#include "engine/core/Routine.h"

#include <vector>

class Button;
class GameObject;
class Menu;
class ReferenceVisitor;

// The one-time hero tutorial after the third level won: a notice that heroes are open, then
// arrows that lead to the portal, to its summon, and back to the heroes, with the rest of the
// menu locked at each step. It runs on the menu, so starting a battle stops it; an interrupted
// one starts again the next time the menu is shown.
class MenuTutorialUnits {
public:
    // The heroes open after the third level won: CurrentLevel above this.
    static constexpr int FromLevel = 2;

    GameObject* PanelUnitsAvailable = nullptr;
    GameObject* ObjTutorialArrowPortal = nullptr;
    GameObject* ObjTutorialArrowPortalSelectCard = nullptr;
    GameObject* ObjTutorialArrowUnits = nullptr;
    // The portal's card view, which the summon opens.
    GameObject* ObjCards = nullptr;
    // Locked while the player is led to the portal, and while led back to the heroes.
    std::vector<Button*> ButtonsToDisableMenuTutorialUnits;
    std::vector<Button*> ButtonsToDisableMenuTutorialUnits2;

    explicit MenuTutorialUnits(Menu& menu) : menu(menu) { }

    // Whether the progress asks for the tutorial: heroes open and the tutorial not done.
    static bool IsDue();
    // Starts the tutorial unless it is already under way.
    void Start();
    // Takes down what a stopped tutorial left up: its notice, its arrows and the locks.
    void Clear();
    void References(ReferenceVisitor& v);

private:
    Routine TutorialUnitsCoroutine();
    static void SetInteractable(const std::vector<Button*>& buttons, bool interactable);
    static void Show(GameObject* object, bool visible);

    Menu& menu;
    RoutineHandle running;
};
