/*
 * Draws one colour button from the save and handles its press. An unlocked colour becomes the
 * saved choice at once; a locked one goes through a rewarded video, whose callback unlocks it
 * first and then takes the same path. Choosing ends in the panel's Setup, which sets up each item
 * again, so the badge also leaves the colour chosen before.
 */
#include "shop/ColorChangeItem.h"

#include "engine/ui/Button.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"
#include "shop/ColorChangePanel.h"

void ColorChangeItem::OnEnable()
{
    listeners.Add(Button, [this] { OnButtonClick(); });
    Setup();
}

void ColorChangeItem::OnDisable() { listeners.RemoveAll(); }

bool ColorChangeItem::IsUnlocked() const
{
    const std::vector<bool>& unlocked = Progress::game().SaveColors;
    // An index outside the saved list reads as locked; the range tests come first so the list is
    // not read past its ends.
    return Index >= 0 && Index < static_cast<int>(unlocked.size()) && unlocked[static_cast<std::size_t>(Index)];
}

void ColorChangeItem::Setup()
{
    const bool chosen = Index == Progress::game().IdColor;
    SetShown(ObjSelected, chosen);
    SetShown(ObjLock, !IsUnlocked());
    if (Button)
        Button->interactable = !chosen;
}

void ColorChangeItem::Choose()
{
    Progress::game().IdColor = Index;
    if (Controller)
        Controller->Setup();
}

void ColorChangeItem::OnButtonClick()
{
    if (IsUnlocked()) {
        Choose();
        return;
    }
    AdsManager::Instance()->ShowRewarded([this](bool watched) {
        if (!watched)
            return;
        Progress::Game& game = Progress::game();
        // Only the colours the save has room for can be unlocked.
        if (Index < 0 || Index >= static_cast<int>(game.SaveColors.size()))
            return;
        game.AdsWatchedTotal += 1;
        // Set before Choose, whose refresh reads this flag to decide whether the lock still shows.
        game.SaveColors[static_cast<std::size_t>(Index)] = true;
        Choose();
        MissionsManager::Instance()->IncrementMission(MissionType::BuyColors, 1);
    });
}
