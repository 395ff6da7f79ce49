/*
 * Builds the portal panel with two views that share the space below the title: the portal with its
 * chances and summon buttons, and the cards. Build makes the frame and the hidden behaviour first,
 * because the helpers store the buttons, prices and views they create in that behaviour. The
 * portal view is left active and the card view inactive, so the panel opens on the summons.
 * Prices, chances and the order of qualities are read from UIPanelPortal, which keeps the labels
 * in step with its constants.
 */
#include "heroes/PortalLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "heroes/PortalCardLayout.h"
#include "heroes/QualityLook.h"
#include "heroes/UIPanelCharacterPerks.h"
#include "heroes/UIPanelPortal.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"

#include <string>

namespace {

constexpr float ViewTop = 110.0f;
// Measured from the view's top, so it lies at 110 + 330 = 440 in the card. The card view gets the
// same value, so its cards start from the middle of the rings.
constexpr float PortalCentre = 330.0f; // inside the view
constexpr float ChancesTop = 640.0f;
constexpr float SummonsTop = 790.0f;
constexpr glm::vec2 SummonSize{940, 150};
// Leaves 22 between buttons 150 high. The third one starts at 790 + 2 * 172 = 1134 and ends at
// 1284.
constexpr float SummonPitch = 172.0f;

GameObject* View(GameObject* card, const char* name)
{
    RectTransform* view = UIFactory::CreateRect(card, name);
    view->Stretch(0, ViewTop, 0, 0);
    return view->gameObject;
}

void BuildPortalArt(GameObject* view)
{
    Image* glow = UIFactory::CreateIcon(view, "Glow", SpriteLibrary::Glow(), 660);
    glow->color = UIPalette::Purple.WithAlpha(0.8f);
    // Centred takes the top edge, so half the size is subtracted to put the middle on
    // PortalCentre. The glow starts at 0.
    Layout::Centred(glow, PortalCentre - 330, glm::vec2(660));
    // The rings share one centre, with their tops at 95, 140 and 185.
    for (const auto& [size, color] : {std::pair{470.0f, UIPalette::Purple}, std::pair{380.0f, UIPalette::Blue},
                                      std::pair{290.0f, UIPalette::Field}}) {
        Image* ring = UIFactory::CreateIcon(view, "Ring", SpriteLibrary::Ring(), size);
        ring->color = color;
        Layout::Centred(ring, PortalCentre - size / 2, glm::vec2(size));
    }
}

void BuildChances(GameObject* view, float width)
{
    // Leaves 20 free at both sides and splits the rest among five columns. A width of 1000 gives
    // columns of 192, starting at 20, 212, 404 and so on.
    const float column = (width - 40) / 5;
    for (std::size_t i = 0; i < UIPanelPortal::Qualities.size(); ++i) {
        // Chances is read with the same index, so both arrays must keep the same order and Chances
        // needs an entry for each quality.
        const Quality quality = UIPanelPortal::Qualities[i];
        const float left = 20 + column * static_cast<float>(i);
        Text* name = Layout::Label(view, "TextChance" + std::string(NameOf(quality)), std::string(NameOf(quality)), 32,
                                   {left, ChancesTop}, {column, 48}, TextAnchor::MiddleCenter);
        name->color = QualityLook::ColorOf(quality);
        const std::string percent = UIPanelCharacterPerks::FormatNumber(UIPanelPortal::Chances[i]) + "%";
        Layout::Label(view, "TextPercent" + std::string(NameOf(quality)), percent, 40, {left, ChancesTop + 48},
                      {column, 56}, TextAnchor::MiddleCenter);
    }
}

// A summon button: what it brings on the left, its price on the right.
Button* AddSummon(GameObject* view, const char* name, const std::string& label, const Color& color, int row,
                  float width)
{
    // The button's own label stays empty, since the text on the left and the price on the right
    // are separate children.
    Button* button = UIFactory::CreateButton(view, name, "", color);
    Layout::At(button, {(width - SummonSize.x) / 2, SummonsTop + SummonPitch * static_cast<float>(row)}, SummonSize);
    Layout::Label(button->gameObject, "TextCards", label, 60, {40, 0}, {480, SummonSize.y});
    return button;
}

// A price: an icon and an amount at the right end of a summon button.
GameObject* AddPrice(Button* button, const char* name, const Sprite& icon, const std::string& amount)
{
    RectTransform* price = UIFactory::CreateRect(button->gameObject, name);
    // The box runs from 600 to 920 on a button 940 wide, leaving 20 at the right. Inside it the
    // icon ends at 140 and the amount starts at 150.
    Layout::At(price, {SummonSize.x - 340, 0}, {320, SummonSize.y});
    Image* image = UIFactory::CreateIcon(price->gameObject, "Icon", icon, 80);
    Layout::At(image, {60, (SummonSize.y - 80) / 2}, {80, 80});
    Layout::Label(price->gameObject, "TextPrice", amount, 60, {150, 0}, {170, SummonSize.y});
    return price->gameObject;
}

void BuildSummons(GameObject* view, UIPanelPortal& portal, float width)
{
    portal.ButtonPortalX1 = AddSummon(view, "ButtonPortalX1", "1 hero", UIPalette::Blue, 0, width);
    portal.ObjCard1PriceMoney = AddPrice(portal.ButtonPortalX1, "ObjCard1PriceMoney", GameArt::Crystal(),
                                         std::to_string(UIPanelPortal::PriceCards1));
    // Takes the same place as the crystal price. Both are built active, so the panel has to show
    // one and hide the other.
    Text* free = Layout::Label(portal.ButtonPortalX1->gameObject, "ObjCard1PriceFree", "Free", 60,
                               {SummonSize.x - 340, 0}, {300, SummonSize.y}, TextAnchor::MiddleRight);
    free->color = UIPalette::Gold;
    portal.ObjCard1PriceFree = free->gameObject;

    // This button brings three heroes in spite of its name, and has a play mark and a counter in
    // place of a crystal price.
    portal.ButtonPortalX5 = AddSummon(view, "ButtonPortalX5", "3 heroes", UIPalette::Purple, 1, width);
    GameObject* videos = portal.ButtonPortalX5->gameObject;
    Image* play = Layout::PlayMark(videos, 70);
    Layout::At(play, {SummonSize.x - 280, (SummonSize.y - 70) / 2}, {70, 70});
    portal.TextPriceCardsAds =
        Layout::Label(videos, "TextPriceCardsAds", "0/10", 60, {SummonSize.x - 190, 0}, {170, SummonSize.y});

    portal.ButtonPortalX10 = AddSummon(view, "ButtonPortalX10", "10 heroes", UIPalette::Blue, 2, width);
    // The returned object isn't kept, because this price is a constant.
    AddPrice(portal.ButtonPortalX10, "ObjCard10Price", GameArt::Crystal(), std::to_string(UIPanelPortal::PriceCards10));
}

}

namespace PortalLayout {

UIPanelPortal* Build(GameObject* heroesPanel, UIPanelCharacters& heroes, const std::vector<HeroFigure>& figures,
                     glm::vec2 cardSize)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(heroesPanel, "PanelPortal", "Portal", cardSize);
    GameObject* card = frame.card->gameObject;
    auto* portal = frame.AddHiddenBehaviour<UIPanelPortal>();
    portal->PanelCharacters = &heroes;
    portal->ButtonClose = frame.close;
    portal->AllUnits = figures;

    portal->ObjPortal = View(card, "ObjPortal");
    BuildPortalArt(portal->ObjPortal);
    BuildChances(portal->ObjPortal, cardSize.x);
    BuildSummons(portal->ObjPortal, *portal, cardSize.x);

    portal->ObjCards = View(card, "ObjCards");
    PortalCardLayout::BuildGroups(portal->ObjCards, *portal, cardSize.x, PortalCentre);
    portal->ObjCards->SetActive(false);
    // The views are made after the frame's close button and would lie over it, so it is moved to
    // the end to stay on top.
    frame.close->gameObject->SetAsLastSibling();
    return portal;
}

}
