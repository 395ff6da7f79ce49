/*
 * Switches one card between a searching state and a found one. SetWaiting comes first and hides
 * what a found player would show; Setup then fills the card and reveals those parts, and SetPlayer
 * adjusts it for the local player.
 */
#include "pvp/PVPMatchMakingUnit.h"

#include "battle/UnitsManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pvp/PVPManager.h"

void PVPMatchMakingUnit::SetWaiting()
{
    if (TextPlayerName)
        TextPlayerName->text = "???";
    SetShown(ObjLoading, true);
    SetShown(ObjScore, false);
    SetShown(ImageFlag, false);
    SetShown(ObjPlayer, false);
    SetShown(MeshRenderer_, false);
}

void PVPMatchMakingUnit::Setup(const std::string& name, const std::string& heroID, int level, int, int country)
{
    if (TextPlayerName)
        TextPlayerName->text = name;
    SetShown(ObjLoading, false);
    SetShown(ObjScore, true);
    if (TextLevel)
        TextLevel->text = std::to_string(level);
    if (ImageFlag) {
        ImageFlag->sprite = PVPManager::Instance()->FlagOf(static_cast<Country>(country));
        SetShown(ImageFlag, true);
    }
    // Without a figure image there is nothing left to fill, so the hero search is skipped.
    if (!MeshRenderer_)
        return;
    // An ID that matches no hero leaves the figure as it was, which after SetWaiting means hidden.
    for (const UnitsManager::UnitData& hero : UnitsManager::Instance()->UnitsData)
        if (hero.ID == heroID) {
            MeshRenderer_->sprite = hero.MaterialMenu;
            MeshRenderer_->color = Color::White();
            SetShown(MeshRenderer_, true);
            break;
        }
}

void PVPMatchMakingUnit::SetPlayer()
{
    SetShown(ObjPlayer, true);
    // Setup turns the flag on, so this has to run after it.
    SetShown(ImageFlag, false);
}
