/*
 * Builds the heroes screen from the scene's unit catalogue and links it to the menu and, in a
 * second step, to the shop's pop-up. UnitsManager must already hold its catalogue when Build runs.
 */
#include "scenes/HeroesScreen.h"

#include "battle/UnitsManager.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "heroes/HeroesLayout.h"
#include "heroes/UIPanelCharacters.h"
#include "heroes/UIPanelPortal.h"
#include "menu/Menu.h"
#include "shop/UIPanelNotEnoughMoney.h"

#include <vector>

namespace HeroesScreen {

void Build(Menu& menu)
{
    std::vector<HeroFigure> figures;
    for (const UnitsManager::UnitData& look : UnitsManager::Instance()->UnitsData)
        figures.push_back({look.Quality, look.ID, look.MaterialMenu});
    UIPanelCharacters* heroes = HeroesLayout::Build(menu.CanvasMenu->gameObject, figures);
    menu.Screens.PanelCharacters = heroes;
    // The portal and the two active views belong to the heroes panel; the menu only gets pointers
    // to them.
    menu.Screens.PanelPortal = heroes->PanelPortal;
    menu.Screens.ObjUnitsActive = heroes->ObjUnitsActive;
    menu.Screens.ObjColorsActive = heroes->ObjColorsActive;
    menu.TutorialUnits.ObjCards = heroes->PanelPortal->ObjCards;
}

void ConnectNotEnoughMoney(Menu& menu)
{
    World& world = menu.CanvasMenu->gameObject->world();
    // Searches the whole world, so both panels must have been built: the results are used
    // directly.
    auto* heroes = world.FindObjectOfType<UIPanelCharacters>(true);
    auto* popUp = world.FindObjectOfType<UIPanelNotEnoughMoney>(true);
    heroes->PanelNotEnoughMoney = popUp;
    // The pop-up keeps a plain pointer to the heroes panel, which must live as long as the
    // callback can run.
    popUp->OnUsedOneFreeUpgrade = [heroes] { heroes->OnUsedOneFreeUpgrade(); };
}

}
