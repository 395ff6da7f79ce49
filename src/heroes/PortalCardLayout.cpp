/*
 * Builds the three card groups of the portal's card view, the point the cards start from and the
 * hint below them. BuildGroups hands each group's settings to BuildGroup, which centres the rows
 * in the view and calls BuildCard for each place. The finished cards go into the portal's card
 * lists in reading order, and each card keeps a pointer back to the portal. The groups are left
 * inactive, so a summon has to activate the one it needs.
 */
#include "heroes/PortalCardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "heroes/PortalCharacterItem.h"
#include "heroes/QualityLook.h"
#include "heroes/UIPanelPortal.h"
#include "ui/Layout.h"

#include <string>
#include <vector>

namespace {

// Below the lowest card of every group: the single card ends at 150 + 560 = 710, the ten cards at
// 140 + 2 * 262 + 24 = 688.
constexpr float HintTop = 1080.0f;

struct Group {
    const char* name;
    int count;
    int columns;
    glm::vec2 cardSize;
    float top;
};

// Nearly all measures are fractions of the card's width, so one routine serves cards 400 and 176
// wide. Children are made from back to front: frames, inside, figure, name, badge.
PortalCharacterItem* BuildCard(GameObject* group, UIPanelPortal& portal, int index, glm::vec2 size, glm::vec2 topLeft)
{
    RectTransform* rect = UIFactory::CreateRect(group, "Card" + std::to_string(index));
    Layout::At(rect, topLeft, size);
    auto* card = rect->gameObject->AddComponent<PortalCharacterItem>();
    card->Portal = &portal;
    const float tag = size.x * 0.13f;
    card->Marks = QualityLook::Frames(rect->gameObject, tag);
    QualityLook::Inside(rect->gameObject, size.x * 0.04f, tag * 1.5f);
    card->Avatar = UIFactory::CreateImage(rect->gameObject, "Avatar", nullptr);
    card->Avatar->preserveAspect = true;
    // Wider than the card: the figure's canvas has room around it for weapons and capes.
    Layout::Centred(card->Avatar, 0, glm::vec2(size.x * 1.15f));
    // Room for two lines at full size, so two-word names keep the size of the others.
    const float nameHeight = size.x * 0.36f;
    // The name ends where the strip for the quality tag begins. On a 400 x 560 card the strip is
    // 78 high and the name 144, so the name starts at 560 - 78 - 144 = 338.
    card->TextName = Layout::Label(rect->gameObject, "TextName", "", size.x * 0.14f,
                                   {size.x * 0.05f, size.y - tag * 1.5f - nameHeight}, {size.x * 0.9f, nameHeight},
                                   TextAnchor::MiddleCenter);
    card->TextName->bestFit = true;
    Image* duplicate = UIFactory::CreatePanel(rect->gameObject, "ObjDuplicate", UIPalette::Purple);
    // The negative offset lifts the badge over the card's top edge, by 24 on a card 400 wide.
    duplicate->rectTransform().Place({0.5f, 0}, {0, -size.x * 0.06f}, {size.x * 0.8f, size.x * 0.2f}, {0.5f, 0});
    Text* label =
        UIFactory::CreateText(duplicate->gameObject, "Text", "Duplicate", size.x * 0.12f, UIPalette::TextLight);
    label->bold = true;
    label->rectTransform().Stretch();
    card->ObjDuplicate = duplicate->gameObject;
    card->ObjDuplicate->SetActive(false);
    return card;
}

GameObject* BuildGroup(GameObject* view, UIPanelPortal& portal, const Group& look, float width,
                       std::vector<PortalCharacterItem*>& cards)
{
    RectTransform* group = UIFactory::CreateRect(view, look.name);
    group->Stretch();
    const float gap = 24.0f;
    const int columns = look.columns;
    const float rowWidth = look.cardSize.x * columns + gap * (columns - 1);
    for (int i = 0; i < look.count; ++i) {
        // Row and column follow from the index. Card 7 of the ten is in column 2, row 1: 400 right
        // of the row's start and at 140 + 286 = 426 from the top.
        const glm::vec2 at{(width - rowWidth) / 2 + (look.cardSize.x + gap) * static_cast<float>(i % columns),
                           look.top + (look.cardSize.y + gap) * static_cast<float>(i / columns)};
        cards.push_back(BuildCard(group->gameObject, portal, i, look.cardSize, at));
    }
    group->gameObject->SetActive(false);
    return group->gameObject;
}

}

namespace PortalCardLayout {

void BuildGroups(GameObject* view, UIPanelPortal& portal, float width, float portalCentre)
{
    portal.Portal = UIFactory::CreateRect(view, "Portal");
    Layout::Centred(portal.Portal, portalCentre, {10, 10});
    portal.ObjCards1 = BuildGroup(view, portal, {"ObjCards1", 1, 1, {400, 560}, 150}, width, portal.Cards1);
    // Despite the 5 in its name this group holds three cards, matching the "3 heroes" button.
    portal.ObjCards5 = BuildGroup(view, portal, {"ObjCards5", 3, 3, {300, 430}, 220}, width, portal.Cards5);
    portal.ObjCards10 = BuildGroup(view, portal, {"ObjCards10", 10, 5, {176, 262}, 140}, width, portal.Cards10);
    Text* hint = Layout::Label(view, "TextTapToContinue", "Tap to continue", 48, {0, HintTop}, {width, 80},
                               TextAnchor::MiddleCenter);
    hint->color = UIPalette::TextMuted;
}

}
