/*
 * Builds the matchmaking panel with its four player cards and the separate no-internet notice.
 * Each card is an object tree whose changeable parts are stored in a PVPMatchMakingUnit, and the
 * panel's component collects those units in card order. The notice is wired differently: its
 * component sits outside the panel it controls and reaches it through Root. Both functions return
 * the component through which the caller drives the finished screen.
 */
#include "pvp/MatchMakingLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingDots.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "pvp/PVPMatchMakingPanel.h"
#include "pvp/PVPMatchMakingUnit.h"
#include "pvp/PVPNoInternet.h"
#include "ui/Layout.h"

#include <string>

namespace {

constexpr glm::vec2 CardSize{420.0f, 470.0f};
constexpr float CardGap = 40.0f;
constexpr float CardsTop = 150.0f;
constexpr float FigureSize = 300.0f;

// Lays the cards out two to a row: index % 2 picks the column and the integer division index / 2
// the row. Card 3 lands at left 40 + 460 = 500 and top 150 + 510 = 660. Nothing is switched off
// here, so which of the player mark, the loading dots and the level badge are seen is left to the
// code that drives the unit.
PVPMatchMakingUnit* BuildCard(GameObject* parent, int index)
{
    Image* back = UIFactory::CreatePanel(parent, "Card" + std::to_string(index), UIPalette::PanelLight);
    const float left = CardGap + (index % 2) * (CardSize.x + CardGap);
    const float top = CardsTop + (index / 2) * (CardSize.y + CardGap);
    Layout::At(back, {left, top}, CardSize);
    GameObject* card = back->gameObject;
    auto* unit = card->AddComponent<PVPMatchMakingUnit>();

    Image* you = UIFactory::CreatePanel(card, "ObjPlayer", UIPalette::Green);
    // The negative offset lets the mark stick out 24 above the card's top edge.
    Layout::Centred(you, -24, {170, 60});
    Layout::Label(you->gameObject, "Text", "YOU", 40, {0, 0}, {170, 60}, TextAnchor::MiddleCenter);
    unit->ObjPlayer = you->gameObject;

    // Flag and figure start without a sprite, since neither the country nor the hero is known when
    // the card is built.
    unit->ImageFlag = UIFactory::CreateImage(card, "ImageFlag", nullptr);
    Layout::At(unit->ImageFlag, {20, 20}, {96, 64});

    Image* shadow = UIFactory::CreateIcon(card, "Shadow", SpriteLibrary::Glow(), FigureSize);
    shadow->color = UIPalette::Panel.WithAlpha(0.8f);
    // Placed 10 lower than the figure, which has the same size, so the dark glow shows beneath it.
    Layout::Centred(shadow, 30, glm::vec2(FigureSize));
    unit->MeshRenderer_ = UIFactory::CreateImage(card, "MeshRenderer", nullptr);
    Layout::Centred(unit->MeshRenderer_, 20, glm::vec2(FigureSize));

    RectTransform* loading = UIFactory::CreateRect(card, "ObjLoading");
    // The dots take y 150 to 210, inside the figure's 20 to 320, so they stand where the hero will
    // appear.
    Layout::Centred(loading, 150, {220, 60});
    LoadingDots::Create(loading->gameObject, "Dots", UIPalette::TextLight, 40);
    unit->ObjLoading = loading->gameObject;

    unit->TextPlayerName =
        Layout::Label(card, "TextPlayerName", "???", 44, {10, 300}, {CardSize.x - 20, 70}, TextAnchor::MiddleCenter);
    // Names vary in length, while this label is fixed at 400 wide: 420 less 10 on each side.
    Layout::FitName(*unit->TextPlayerName);

    Image* badge = UIFactory::CreatePanel(card, "ObjScore", UIPalette::Gold);
    Layout::Centred(badge, 380, {200, 66});
    Text* caption = Layout::Label(badge->gameObject, "Caption", "LVL", 32, {14, 0}, {80, 66});
    caption->color = UIPalette::TextDark;
    caption->shadowColor = Color::Clear();
    unit->TextLevel = Layout::Label(badge->gameObject, "TextLevel", "1", 44, {96, 0}, {90, 66});
    unit->TextLevel->color = UIPalette::TextDark;
    unit->TextLevel->shadowColor = Color::Clear();
    unit->ObjScore = badge->gameObject;
    return unit;
}

}

namespace MatchMakingLayout {

PVPMatchMakingPanel* Build(GameObject* canvas)
{
    // Two cards and three gaps make the width, 2 * 420 + 3 * 40 = 960, which leaves the same gap
    // at both edges and between the columns.
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelMatchMaking", "Finding opponents",
                                                         {2 * CardSize.x + 3 * CardGap, 1280}, false);
    auto* panel = frame.AddHiddenBehaviour<PVPMatchMakingPanel>();
    // Units follows the card numbers, and the player's card is the first, so changing this order
    // would change whose card is whose.
    for (int index = 0; index < 4; ++index)
        panel->Units.push_back(BuildCard(frame.card->gameObject, index));
    // Starts 20 below the second row of cards: 150 + 940 + 40 + 20 = 1150, within the panel's
    // height of 1280.
    Text* hint = Layout::Label(frame.card->gameObject, "TextHint", "The battle starts as soon as all are in", 36,
                               {0, CardsTop + 2 * CardSize.y + CardGap + 20}, {2 * CardSize.x + 3 * CardGap, 60},
                               TextAnchor::MiddleCenter);
    hint->bold = false;
    hint->color = UIPalette::TextMuted;
    return panel;
}

PVPNoInternet* BuildNoInternet(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelNoInternet", "No connection", {960, 600});
    frame.panel->SetActive(false);
    GameObject* card = frame.card->gameObject;
    Image* badge = UIFactory::CreateCircle(card, "Badge", UIPalette::Red, 180);
    Layout::Centred(badge, 140, {180, 180});
    UIFactory::CreateIcon(badge->gameObject, "Icon", SpriteLibrary::Cross(), 100);
    Text* text = Layout::Label(card, "TextMessage", "PvP battles need an internet connection.\nCheck it and try again.",
                               38, {40, 350}, {880, 160}, TextAnchor::MiddleCenter);
    text->bold = false;
    // The panel pointer is copied into the listener because frame is a local that is gone once
    // this function returns. Closing only deactivates the panel, so it can be shown again.
    frame.close->onClick.AddListener([root = frame.panel] { root->SetActive(false); });

    // The component gets an object of its own: on the panel it would be switched off together with
    // Root.
    auto* notice = canvas->world().CreateGameObject("PVPNoInternet")->AddComponent<PVPNoInternet>();
    notice->Root = frame.panel;
    return notice;
}

}
