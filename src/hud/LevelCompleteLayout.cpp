/*
 * Assembles the campaign win card and gives the panel behaviour pointers to the widgets it later
 * fills or listens to. The frame comes first, then the hidden behaviour, then the widgets, so the
 * fields are set before the panel is first shown and hooks its buttons. Texts and the bar hold
 * start values until the panel's Show writes the real ones.
 */
#include "hud/LevelCompleteLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "hud/UIPanelLevelComplete.h"
#include "replay/BattleReportLayout.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"

namespace LevelCompleteLayout {

UIPanelLevelComplete* Build(GameObject* canvas)
{
    // The lowest button ends at 900 + 130 = 1030 plus the report's height, which leaves 30 units
    // under it.
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelLevelComplete", "Level complete!",
                                                         {900, 1060 + BattleReportLayout::Height}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelLevelComplete>();

    Image* glow = UIFactory::CreateIcon(card, "Glow", SpriteLibrary::Glow(), 420);
    glow->color = UIPalette::Gold.WithAlpha(0.55f);
    Layout::Centred(glow, 110, {420, 420});
    // Created after the glow so that it is drawn in front of it.
    Image* coin = UIFactory::CreateIcon(card, "IconCoin", GameArt::Coin(), 200);
    Layout::Centred(coin, 180, {200, 200});
    panel->TextCoins = Layout::Label(card, "TextCoins", "0", 150, {0, 390}, {900, 170}, TextAnchor::MiddleCenter);
    panel->TextCoins->color = UIPalette::Gold;

    Layout::Label(card, "TextNewLocation", "Map conquered", 42, {70, 580}, {560, 60});
    panel->ImageFillNewLocation =
        UIFactory::CreateProgressBar(card, "ImageFillNewLocation", UIPalette::PanelLight, UIPalette::Green);
    // The returned image is the fill, so the place and size go to its parent, the whole bar.
    Layout::At(panel->ImageFillNewLocation->gameObject->parent()->GetComponent<Image>(), {70, 650}, {600, 56});
    panel->TextPercentNewLocation =
        Layout::Label(card, "TextPercentNewLocation", "0%", 50, {690, 640}, {150, 76}, TextAnchor::MiddleRight);

    panel->Report = BattleReportLayout::Build(card, {60, 740});

    // The buttons move down with the report, so a change of its height needs no new numbers here.
    constexpr float Below = BattleReportLayout::Height;
    panel->ButtonX3 = Layout::VideoButton(card, "ButtonX3", "x3 coins");
    Layout::At(panel->ButtonX3, {90, 760 + Below}, {720, 120});
    panel->ButtonClose = UIFactory::CreateButton(card, "ButtonClose", "Collect", UIPalette::Green);
    Layout::At(panel->ButtonClose, {90, 900 + Below}, {720, 130});

    return panel;
}

}
