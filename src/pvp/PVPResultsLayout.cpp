/*
 * Builds the three PvP result cards in code: victory, defeat and the retreat question. Each
 * builder creates a frame, attaches the panel's behaviour hidden, places the widgets at fixed card
 * coordinates and stores in the panel those it needs later. The callbacks that lead out of the
 * battle are not set here. Sizes taken from the report and wheel layouts feed the positions, so a
 * change there moves what lies below or beside them.
 */
#include "pvp/PVPResultsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "pvp/PanelPVPRetreat.h"
#include "pvp/UIPanelLevelCompletePVP.h"
#include "pvp/UIPanelLevelLostPVP.h"
#include "replay/BattleReportLayout.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/RewardWheelLayout.h"

namespace {

constexpr float VictoryWidth = 1020.0f;
constexpr float VictoryHeight = 1520.0f;
// The wheel starts at 390, which leaves it 270 units before the report begins.
constexpr float VictoryReportTop = 660.0f; // under the wheel
// Follows the report's height, so a taller report pushes the buttons down and leaves them less of
// the fixed card height.
constexpr float ActionsTop = VictoryReportTop + BattleReportLayout::Height + 20; // under the report
constexpr float ButtonWidth = 720.0f;

// Centres a button on its card: (1020 - 720) / 2 = 150 on the victory card, (900 - 720) / 2 = 90
// on the other two.
float ButtonLeft(float cardWidth) { return (cardWidth - ButtonWidth) / 2; }

// A button of the stack under the wheel: the stack places it, it keeps its height.
void StackRow(Button* button, float height)
{
    button->gameObject->GetComponent<RectTransform>()->SetSize({ButtonWidth, height});
}

// The badge of a result card: a coloured circle with a white mark.
Image* Badge(GameObject* card, const Color& color, const Sprite& mark, float size)
{
    Image* badge = UIFactory::CreateCircle(card, "Badge", color, size);
    // The mark takes 55% of the circle: 82.5 units in the victory badge of 150, 110 in the defeat
    // badge of 200.
    UIFactory::CreateIcon(badge->gameObject, "Icon", mark, size * 0.55f);
    return badge;
}

}

namespace PVPResultsLayout {

// The wheel needs the two balance labels when it is built, so they are created before it.
UIPanelLevelCompletePVP* BuildVictory(GameObject* canvas)
{
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelLevelCompletePVP", "Victory!", {VictoryWidth, VictoryHeight}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelLevelCompletePVP>();

    // The balances the wheel pays into, since the menu's bar is hidden during a battle.
    TextCurrency* coins = Layout::Balance(card, "TextBalanceCoins", GameArt::Coin(), false, {60, 120}, 72);
    TextCurrency* crystals = Layout::Balance(card, "TextBalanceCrystals", GameArt::Crystal(), true, {560, 120}, 72);

    // The match's gains in one row, so the wheel and the battle's report fit under them.
    Layout::At(Badge(card, UIPalette::Gold, SpriteLibrary::Star(), 150), {90, 205}, {150, 150});
    // The "+0" here and the "0" for the coins are placeholders; the panel's Show writes the real
    // numbers.
    panel->TextWinScore =
        Layout::Label(card, "TextWinScore", "+0", 110, {260, 190}, {340, 130}, TextAnchor::MiddleCenter);
    panel->TextWinScore->color = UIPalette::Green;
    Text* caption = Layout::Label(card, "CaptionRating", "rating", 40, {260, 305}, {340, 60}, TextAnchor::MiddleCenter);
    caption->bold = false;
    caption->color = UIPalette::TextMuted;
    Image* coin = UIFactory::CreateIcon(card, "IconCoins", GameArt::Coin(), 90);
    Layout::At(coin, {630, 235}, {90, 90});
    panel->TextCoins = Layout::Label(card, "TextCoins", "0", 76, {740, 225}, {240, 110});
    panel->TextCoins->color = UIPalette::Gold;

    // Centred by its own width, and placed below the rating caption, which ends at 365.
    panel->RewardScroller =
        RewardWheelLayout::Build(card, {(VictoryWidth - RewardWheelLayout::Size.x) / 2, 390}, coins, crystals);
    panel->Report = BattleReportLayout::Build(card, {(VictoryWidth - BattleReportLayout::Width) / 2, VictoryReportTop});

    // The buttons a moment offers stack from the top under the wheel: whichever of them the
    // spins leave shown, no hole opens between the wheel and the first of them.
    RectTransform* actions = UIFactory::CreateRect(card, "Actions");
    // The column takes all the height left under the report, down to the card's bottom edge.
    Layout::At(actions, {ButtonLeft(VictoryWidth), ActionsTop}, {ButtonWidth, VictoryHeight - ActionsTop});
    auto* stack = actions->gameObject->AddComponent<VerticalLayoutGroup>();
    stack->spacing = 20;
    stack->expandAcross = false;
    GameObject* column = actions->gameObject;
    // The order of creation is the order in the stack, so moving one of these blocks moves its
    // button on screen. After the first spin the fullest set is Spin again, x3 and Collect: 130 +
    // 20 + 120 + 20 + 120 = 410 units. After the second it is x3 and Collect, 260 units.
    panel->ButtonSpin = UIFactory::CreateButton(column, "ButtonSpin", "Spin", UIPalette::Green);
    StackRow(panel->ButtonSpin, 130);
    panel->ButtonSpinAgain = Layout::VideoButton(column, "ButtonSpinAgain", "Spin again");
    StackRow(panel->ButtonSpinAgain, 130);
    panel->ButtonX3 = Layout::VideoButton(column, "ButtonX3", "x3 coins");
    StackRow(panel->ButtonX3, 120);
    panel->ButtonClose = UIFactory::CreateButton(column, "ButtonClose", "Collect", UIPalette::Blue);
    StackRow(panel->ButtonClose, 120);
    // A second Collect button, since the panel shows one after the first spin and the other after
    // the second; both run the same handler.
    panel->ButtonCloseNext = UIFactory::CreateButton(column, "ButtonCloseNext", "Collect", UIPalette::Blue);
    StackRow(panel->ButtonCloseNext, 120);
    return panel;
}

UIPanelLevelLostPVP* BuildDefeat(GameObject* canvas)
{
    constexpr float width = 900.0f;
    constexpr float report = BattleReportLayout::Height;
    // The card grows by the report's height, and the buttons under the report are shifted by the
    // same amount, so their spacing holds for any report size.
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelLosePVP", "Defeat", {width, 900 + report}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelLevelLostPVP>();
    Layout::Centred(Badge(card, UIPalette::Red, SpriteLibrary::Cross(), 200), 140, {200, 200});
    // Fixed text that Show has no label pointer to change; it has to match PVPRating::LossPenalty.
    Text* loss = Layout::Label(card, "TextLoseScore", "-5", 100, {0, 360}, {width, 120}, TextAnchor::MiddleCenter);
    loss->color = UIPalette::Red;
    Text* caption = Layout::Label(card, "CaptionRating", "rating", 40, {0, 470}, {width, 60}, TextAnchor::MiddleCenter);
    caption->bold = false;
    caption->color = UIPalette::TextMuted;
    panel->Report = BattleReportLayout::Build(card, {(width - BattleReportLayout::Width) / 2, 550});
    panel->ButtonRestart = UIFactory::CreateButton(card, "ButtonRestart", "Play again", UIPalette::Green);
    // Without the report's share, this button spans 580 to 710 and the next 740 to 860, which
    // leaves 40 units below in a card of 900.
    Layout::At(panel->ButtonRestart, {ButtonLeft(width), 580 + report}, {ButtonWidth, 130});
    panel->ButtonClose = UIFactory::CreateButton(card, "ButtonClose", "Menu", UIPalette::Blue);
    Layout::At(panel->ButtonClose, {ButtonLeft(width), 740 + report}, {ButtonWidth, 120});
    return panel;
}

PanelPVPRetreat* BuildRetreat(GameObject* canvas)
{
    constexpr float width = 900.0f;
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelPVPRetreat", "Retreat?", {width, 760}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<PanelPVPRetreat>();
    // The 5 is written out here as well, so a new LossPenalty needs this sentence changed too. The
    // text box keeps 40 units free on both sides.
    Text* warning = Layout::Label(card, "TextWarning", "Leaving the battle costs 5 rating.\nYour win streak is kept.",
                                  42, {40, 150}, {width - 80, 200}, TextAnchor::MiddleCenter);
    warning->bold = false;
    panel->ButtonContinue = UIFactory::CreateButton(card, "ButtonContinue", "Keep fighting", UIPalette::Green);
    // Keep fighting ends at 550 and Retreat runs from 580 to 700, so 30 units part them and 60
    // remain below.
    Layout::At(panel->ButtonContinue, {ButtonLeft(width), 420}, {ButtonWidth, 130});
    panel->ButtonRetreat = UIFactory::CreateButton(card, "ButtonRetreat", "Retreat", UIPalette::Red);
    Layout::At(panel->ButtonRetreat, {ButtonLeft(width), 580}, {ButtonWidth, 120});
    return panel;
}

}
