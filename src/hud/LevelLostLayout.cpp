/*
 * Assembles the campaign defeat card: a badge, a hint, the battle report and two buttons. The
 * panel behaviour is added hidden and gets its pointers here, before its first showing hooks the
 * buttons. The badge and hint are fixed decoration, so no pointer to them is kept.
 */
#include "hud/LevelLostLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "hud/UIPanelLevelLost.h"
#include "replay/BattleReportLayout.h"
#include "ui/Layout.h"

namespace LevelLostLayout {

UIPanelLevelLost* Build(GameObject* canvas)
{
    // The last button ends at 700 + 120 = 820 plus the report's height, which leaves 40 units
    // under it.
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelLose", "Level failed",
                                                         {900, 860 + BattleReportLayout::Height}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelLevelLost>();

    Image* badge = UIFactory::CreateCircle(card, "Badge", UIPalette::Red, 220);
    Layout::Centred(badge, 150, {220, 220});
    UIFactory::CreateIcon(badge->gameObject, "Icon", SpriteLibrary::Cross(), 120);
    Text* hint = Layout::Label(card, "TextHint", "Your lands have fallen.\nTry again with a stronger start!", 44,
                               {60, 390}, {780, 140}, TextAnchor::MiddleCenter);
    hint->bold = false;

    panel->Report = BattleReportLayout::Build(card, {60, 540});

    constexpr float Below = BattleReportLayout::Height;
    // The label is fixed text, while RestartWithBoost computes the units: 20 matches a usual start
    // of 10 with a factor of 2.
    panel->ButtonRestartBoost = Layout::VideoButton(card, "ButtonRestartBoost", "Retry with 20 units");
    Layout::At(panel->ButtonRestartBoost, {90, 560 + Below}, {720, 120});
    panel->ButtonClose = UIFactory::CreateButton(card, "ButtonClose", "Menu", UIPalette::Blue);
    Layout::At(panel->ButtonClose, {90, 700 + Below}, {720, 120});

    return panel;
}

}
