/*
 * Builds the grid of hero cells and hands each cell's UICharacterItem to the panel. Build walks
 * the catalogue and places the cells; BuildEntry creates one cell's widgets and stores them in its
 * item, with starting texts such as "1" and "0". The panel's Figures must be filled beforehand, as
 * each cell looks its sprite up there while it is built.
 */
#include "heroes/HeroListLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "heroes/QualityLook.h"
#include "heroes/UICharacterItem.h"
#include "heroes/UIPanelCharacters.h"
#include "heroes/UnitsAbilitiesManager.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"

#include <string>

namespace {

constexpr int Columns = 7;
// The pitch of the grid, gap included: the button itself is 134 by 228. Seven columns take 966 in
// width, and three rows take 696 in height.
constexpr glm::vec2 Cell{138, 232}; // three rows fill the card below the viewed hero
constexpr float Gap = 4.0f;
constexpr float Border = 6.0f;
// Larger than the 134 width of the button, so the figure's box reaches past the cell's sides.
constexpr float FigureSize = 150.0f;
constexpr float NameTop = 140.0f; // two lines of name clear of the frame
constexpr float BadgeSize = 46.0f;
constexpr float ChosenSize = 44.0f;
constexpr float NameSize = 22.0f; // 11 pixels on a 540 x 960 screen: "Gladiator" on one line
constexpr float NameMinSize = 20.0f; // a long phone's narrower cells

// Matches by id alone, whatever the quality, and gives null for a hero without a figure; the cell
// is built all the same.
const Sprite* FigureOf(const UIPanelCharacters& panel, const std::string& id)
{
    for (const HeroFigure& figure : panel.Figures)
        if (figure.ID == id)
            return figure.Figure;
    return nullptr;
}

UICharacterItem* BuildEntry(GameObject* list, UIPanelCharacters& panel, const UnitData& hero, glm::vec2 topLeft)
{
    // The button is the whole cell: it has no label and a clear colour, and everything below is
    // built inside it.
    Button* button = UIFactory::CreateButton(list, hero.UnitID, "", Color::Clear());
    Layout::At(button, topLeft, Cell - glm::vec2(Gap));
    GameObject* cell = button->gameObject;
    auto* item = cell->AddComponent<UICharacterItem>();
    item->ID = hero.UnitID;
    item->Quality = hero.Quality;
    item->PanelCharacters = &panel;
    item->ButtonSelect = button;
    item->Marks = QualityLook::Frames(cell, 0);
    QualityLook::Inside(cell, Border, Border);

    Image* selected = UIFactory::CreatePanel(cell, "ObjSelected", UIPalette::Field.WithAlpha(0.9f));
    selected->rectTransform().Stretch(Border, Border, Border, Border);
    // This and the other marks take no raycasts, so a press on them still reaches the cell's
    // button.
    selected->raycastTarget = false;
    UIFactory::CreatePanel(selected->gameObject, "Inside", UIPalette::Blue)->rectTransform().Stretch(5, 5, 5, 5);
    item->ObjSelected = selected->gameObject;

    // Despite the field's name, this is a UI Image, and its sprite may be null.
    item->MeshRenderer = UIFactory::CreateImage(cell, "Figure", FigureOf(panel, hero.UnitID));
    item->MeshRenderer->preserveAspect = true;
    item->MeshRenderer->raycastTarget = false;
    Layout::Centred(item->MeshRenderer, -6, glm::vec2(FigureSize));
    Image* lock = UIFactory::CreateIcon(cell, "ObjLocked", GameArt::Lock(), 38);
    // Measured from the right edge of the button, which is at Cell.x - Gap = 134: the lock spans
    // 84 to 122.
    Layout::At(lock, {Cell.x - Gap - 50, 92}, {38, 38});
    item->ObjLocked = lock->gameObject;
    // Where the lock would be: the chosen hero is always owned.
    Image* chosen = UIFactory::CreateCircle(cell, "ObjChosen", UIPalette::Green, ChosenSize);
    chosen->raycastTarget = false;
    // Spans 88 to 132 across, 2 short of the button's edge, and overlaps the lock's place.
    Layout::At(chosen, {Cell.x - Gap - ChosenSize - 2, 84}, glm::vec2(ChosenSize));
    UIFactory::CreateIcon(chosen->gameObject, "Check", SpriteLibrary::Check(), ChosenSize * 0.6f);
    item->ObjChosen = chosen->gameObject;

    // The label gets 122 by 74: the cell less its gap, the frame's border and 8 spare below.
    item->TextName =
        Layout::Label(cell, "TextName", UIPanelCharacters::GerHeroName(hero.UnitID), NameSize, {Border, NameTop},
                      {Cell.x - Gap - 2 * Border, Cell.y - Gap - Border - NameTop - 8}, TextAnchor::MiddleCenter);
    // Two-word names take two lines, and so does a single long word ("Execu-tioner"), at the size
    // of its neighbours.
    item->TextName->hyphenate = true;
    item->TextName->bestFitMinSize = NameMinSize;

    Image* badge = UIFactory::CreateCircle(cell, "Level", UIPalette::Gold, BadgeSize);
    badge->raycastTarget = false;
    Layout::At(badge, {0, 0}, glm::vec2(BadgeSize));
    item->TextLevel = UIFactory::CreateText(badge->gameObject, "TextLevel", "1", 28, UIPalette::TextDark);
    item->TextLevel->bold = true;
    item->TextLevel->rectTransform().Stretch();

    Image* duplicates = UIFactory::CreatePanel(cell, "ObjDuplicates", UIPalette::Purple);
    duplicates->raycastTarget = false;
    // The count sits flush in the top right corner, from 82 to 134, clear of the level badge,
    // which ends at 46 on the left.
    Layout::At(duplicates, {Cell.x - Gap - 52, 0}, {52, 40});
    item->ObjDuplicates = duplicates->gameObject;
    item->TextDuplicates =
        UIFactory::CreateText(duplicates->gameObject, "TextDuplicates", "0", 26, UIPalette::TextLight);
    item->TextDuplicates->bold = true;
    item->TextDuplicates->rectTransform().Stretch();
    return item;
}

}

namespace HeroListLayout {

void Build(GameObject* view, UIPanelCharacters& panel, float width, float top)
{
    RectTransform* list = UIFactory::CreateRect(view, "Characters");
    // Rounds up, so a last row that is not full still gets its height: 21 heroes make 27 / 7 = 3
    // rows, and 22 would make 4.
    const int rows = (static_cast<int>(UnitsAbilitiesManager::Units.size()) + Columns - 1) / Columns;
    // Half of the width left over goes on each side: a view 1030 wide leaves (1030 - 966) / 2 =
    // 32.
    Layout::At(list, {(width - Cell.x * Columns) / 2, top}, {Cell.x * Columns, Cell.y * rows});
    int index = 0;
    for (const UnitData& hero : UnitsAbilitiesManager::Units) {
        // Fills row by row: index 9 is column 2 of row 1, at {276, 232}. The division must stay in
        // integers to give whole rows.
        const glm::vec2 at{Cell.x * static_cast<float>(index % Columns), Cell.y * static_cast<float>(index / Columns)};
        // Entries are appended in catalogue order, so a second Build on the same panel would add
        // every hero again.
        panel.Characters.push_back(BuildEntry(list->gameObject, panel, hero, at));
        ++index;
    }
}

}
