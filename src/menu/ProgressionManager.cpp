/*
 * Derives every lock from the number of levels won, keeping no state of its own, so Setup can be
 * repeated at any time and gives the same result for the same progress. With three levels won, for
 * example, missions, achievements, portal, heroes and shop are open and the PvP group stays
 * locked.
 */
#include "menu/ProgressionManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/Progress.h"

void ProgressionManager::OnEnable() { Setup(); }

void ProgressionManager::Setup()
{
    const int won = Progress::game().CurrentLevel;
    const bool missions = won >= MissionsFromLevel;
    const bool heroes = won >= HeroesFromLevel;
    const bool pvp = won >= PvpFromLevel;
    Apply(missions, ButtonQuests, ObjLockedQuests, ImageQuests);
    Apply(missions, ButtonAchievements, ObjLockedAchievements, ImageAchievements);
    Apply(heroes, ButtonPortal, ObjLockedPortal, ImagePortal);
    Apply(heroes, ButtonUnits, ObjLockedUnits, ImageUnits);
    Apply(heroes, ButtonShop, ObjLockedShop, ImageShop);
    Apply(pvp, ButtonRanking, ObjLockedRanking);
    Apply(pvp, ButtonPVP, ObjLockedPVP, nullptr, ObjLockedPVP2);
    Apply(pvp, ButtonProfile, ObjLockedProfile);
    // This object works the opposite way to the lock badges: it shows when the feature is open.
    if (ObjUnlockedPVP)
        ObjUnlockedPVP->SetActive(pvp);
}

void ProgressionManager::Apply(bool open, Button* button, GameObject* badge, Image* icon, GameObject* secondBadge)
{
    if (button)
        button->interactable = open;
    for (GameObject* lock : {badge, secondBadge})
        if (lock)
            lock->SetActive(!open);
    // The grey is the button's own disabled tint; without a button there is none to take, so the
    // icon stays white.
    if (icon)
        icon->color = open || !button ? Color::White() : button->colors.disabledColor;
}
