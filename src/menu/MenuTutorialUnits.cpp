/*
 * Leads the player through the portal and heroes screens with one routine: it shows an arrow,
 * locks a list of buttons, waits for a screen to change state, then moves on. The routine only
 * polls panels and objects, so the player's own presses drive it forward. Start launches it on the
 * menu, and Clear restores arrows and buttons after a run was cut short, because the steps behind
 * an unfinished wait have not run.
 */
#include "menu/MenuTutorialUnits.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIPanel.h"
#include "menu/Menu.h"
#include "menu/ProgressionManager.h"
#include "progress/Progress.h"

bool MenuTutorialUnits::IsDue()
{
    const Progress::Game& game = Progress::game();
    // With FromLevel at 2, a CurrentLevel of 3 is the first that qualifies.
    return game.CurrentLevel > FromLevel && !game.TutorialUnitsDone;
}

void MenuTutorialUnits::Start()
{
    // The tutorial walks through the portal and heroes screens; without them it waits for them.
    if (!PanelUnitsAvailable || !menu.Screens.PanelPortal || !menu.Screens.PanelCharacters || !ObjCards)
        return;
    // Shown again while it runs (a panel closing to the menu), the menu keeps the one under way.
    if (menu.world().routines.IsRunning(running))
        return;
    running = menu.StartRoutine(TutorialUnitsCoroutine());
}

Routine MenuTutorialUnits::TutorialUnitsCoroutine()
{
    // Start has checked both panels, the notice and ObjCards, so they are used here without a
    // test; the arrows may be null because Show skips them.
    UIPanel* portal = menu.Screens.PanelPortal;
    UIPanel* heroes = menu.Screens.PanelCharacters;
    PanelUnitsAvailable->SetActive(true);
    // Nothing here closes the notice: the routine stays at this wait until something else
    // deactivates it.
    co_await Until{[this] { return !PanelUnitsAvailable->activeSelf(); }};
    SetInteractable(ButtonsToDisableMenuTutorialUnits, false);
    Show(ObjTutorialArrowPortal, true);
    co_await Until{[portal] { return portal->IsShown(); }};
    Show(ObjTutorialArrowPortal, false);
    Show(ObjTutorialArrowPortalSelectCard, true);
    co_await Until{[this] { return ObjCards->activeInHierarchy(); }};
    SetInteractable(ButtonsToDisableMenuTutorialUnits, true);
    Show(ObjTutorialArrowPortalSelectCard, false);
    // The next arrow leads to the heroes screen, so that screen must be closed first; if it is
    // closed already, the condition holds from the start.
    co_await Until{[heroes] { return !heroes->IsShown(); }};
    SetInteractable(ButtonsToDisableMenuTutorialUnits2, false);
    Show(ObjTutorialArrowUnits, true);
    co_await Until{[heroes] { return heroes->IsShown(); }};
    Show(ObjTutorialArrowUnits, false);
    SetInteractable(ButtonsToDisableMenuTutorialUnits2, true);
    // The line above enabled the whole list, including buttons of features not yet open.
    ProgressionManager::Instance()->Setup();
    // Set after the last wait, so a routine stopped earlier leaves the flag false and IsDue still
    // answers true.
    Progress::game().TutorialUnitsDone = true;
}

// This does not stop the routine: one still running would go on from its current wait and show its
// next arrow.
void MenuTutorialUnits::Clear()
{
    for (GameObject* object :
         {PanelUnitsAvailable, ObjTutorialArrowPortal, ObjTutorialArrowPortalSelectCard, ObjTutorialArrowUnits})
        Show(object, false);
    SetInteractable(ButtonsToDisableMenuTutorialUnits, true);
    SetInteractable(ButtonsToDisableMenuTutorialUnits2, true);
    // The feature locks decide again over every button the tutorial let go.
    ProgressionManager::Instance()->Setup();
}

void MenuTutorialUnits::SetInteractable(const std::vector<Button*>& buttons, bool interactable)
{
    // The lists must hold no null entries, unlike the objects handed to Show.
    for (Button* button : buttons)
        button->interactable = interactable;
}

void MenuTutorialUnits::Show(GameObject* object, bool visible)
{
    if (object)
        object->SetActive(visible);
}

void MenuTutorialUnits::References(ReferenceVisitor& v)
{
    v.Ref("PanelUnitsAvailable", PanelUnitsAvailable);
    v.Ref("ObjTutorialArrowPortal", ObjTutorialArrowPortal);
    v.Ref("ObjTutorialArrowPortalSelectCard", ObjTutorialArrowPortalSelectCard);
    v.Ref("ObjTutorialArrowUnits", ObjTutorialArrowUnits);
    v.Ref("ObjCards", ObjCards);
    v.Refs("ButtonsToDisableMenuTutorialUnits", ButtonsToDisableMenuTutorialUnits);
    v.Refs("ButtonsToDisableMenuTutorialUnits2", ButtonsToDisableMenuTutorialUnits2);
}
