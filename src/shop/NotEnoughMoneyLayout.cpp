/*
 * Lays out the pop-up at fixed positions on a card: the reward at the top, a hint under it, then
 * the video button and the shop button. The frame supplies the backdrop, title and close button,
 * and the panel component is added to it hidden. Build stores the three buttons in that component,
 * which is returned to the caller.
 */
#include "shop/NotEnoughMoneyLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "shop/UIPanelNotEnoughMoney.h"
#include "ui/ButtonEffects.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/PanelBelowCurrencyBar.h"

#include <string>

namespace {

constexpr float CardWidth = 940.0f;
constexpr float CardHeight = 760.0f;
constexpr float TitleWidth = 580.0f;
constexpr float Inset = 60.0f;
// As wide as the card less an inset on both sides: 940 - 120 = 820.
constexpr glm::vec2 ButtonSize = {CardWidth - 2 * Inset, 130};

}

namespace NotEnoughMoneyLayout {

UIPanelNotEnoughMoney* Build(GameObject* canvas)
{
    // It pays into the coins: the bar stays in sight above its backdrop.
    const PanelFrame frame = PanelBelowCurrencyBar::Build(canvas, "PanelNotEnoughMoney", "Not enough coins", CardWidth);
    frame.card->rectTransform().sizeDelta = {CardWidth, CardHeight};
    // One line, a little smaller than the other titles, clear of the close button.
    frame.title->rectTransform().sizeDelta.x = TitleWidth;
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelNotEnoughMoney>();
    panel->ButtonClose = frame.close;

    Image* coin = UIFactory::CreateIcon(card, "IconCoin", GameArt::Coin(), 120);
    // The coin spans x from 270 to 390 and the amount starts at 420. Both are centred on y = 210,
    // the coin from 150 to 270 and the label from 140 to 280.
    Layout::At(coin, {CardWidth / 2 - 200, 150}, glm::vec2(120));
    Text* amount = Layout::Label(card, "TextVideoCoins",
                                 std::string(1, '+').append(std::to_string(UIPanelNotEnoughMoney::VideoCoins)), 80,
                                 {CardWidth / 2 - 50, 140}, {300, 140});
    amount->color = UIPalette::Gold;
    Text* hint = Layout::Label(card, "TextHint", "Watch a video for free coins,\nor get more in the shop.", 36,
                               {Inset, 300}, {CardWidth - 2 * Inset, 110}, TextAnchor::MiddleCenter);
    hint->bold = false;

    panel->ButtonMoneyAds = Layout::VideoButton(card, "ButtonMoneyAds", "Watch for 200");
    Layout::At(panel->ButtonMoneyAds, {Inset, 450}, ButtonSize);
    ButtonEffects::Pulse(panel->ButtonMoneyAds);
    panel->ButtonShop = UIFactory::CreateButton(card, "ButtonShop", "Shop", UIPalette::Green);
    // The video button ends at 450 + 130 = 580, so 20 separates the two; this one ends at 730, 30
    // above the card's foot.
    Layout::At(panel->ButtonShop, {Inset, 600}, ButtonSize);
    ButtonEffects::Press(panel->ButtonShop);
    return panel;
}

}
