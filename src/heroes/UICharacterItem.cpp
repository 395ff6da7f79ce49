/*
 * Shows one hero's saved progress in the heroes list and passes taps on to the panel. ID and
 * Quality must be set before Setup, which reads both. A tap calls ViewHero, which runs Setup on
 * every entry again, so the selection mark moves with it.
 */
#include "heroes/UICharacterItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/UIPanelCharacters.h"
#include "progress/Progress.h"

#include <string>

void UICharacterItem::OnEnable()
{
    listeners.Add(ButtonSelect, [this] {
        if (PanelCharacters)
            PanelCharacters->ViewHero(ID);
    });
}

void UICharacterItem::OnDisable() { listeners.RemoveAll(); }

void UICharacterItem::Setup(int index, bool selected)
{
    Index = index;
    Marks.Show(Quality);
    const Progress::Game::Unit* record = Progress::game().FindUnit(ID);
    const bool owned = record && record->IsBought;
    const int level = record ? record->Level() : 1;
    const int duplicates = record ? record->Duplicates() : 0;
    // At the top level duplicates have no use left, so the count is hidden even when some remain.
    SetShown(ObjDuplicates, duplicates > 0 && level < UIPanelCharacters::MaxLevel);
    if (TextDuplicates)
        TextDuplicates->text = std::to_string(duplicates);
    if (TextName)
        TextName->text = UIPanelCharacters::GerHeroName(ID);
    SetIsSelected(selected);
    if (TextLevel) {
        // Hides the whole badge, not just the number, for a hero that isn't owned.
        SetShown(TextLevel->gameObject->parent(), owned);
        TextLevel->text = std::to_string(level);
    }
    SetShown(ObjLocked, !owned);
    SetShown(ObjChosen, ID == Progress::game().CurrentCharacterID);
    if (MeshRenderer)
        MeshRenderer->color = owned ? Color::White() : UIPanelCharacters::NotOwnedTint;
}

void UICharacterItem::SetIsSelected(bool set) { SetShown(ObjSelected, set); }
