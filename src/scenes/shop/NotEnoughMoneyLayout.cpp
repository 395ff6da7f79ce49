/*
 * Builds the hidden panel that offers more coins when the player is short of them, and returns its
 * component with the close, video and shop buttons filled in. The frame supplies the panel, the
 * card and the close button; the rest is placed on the card by fixed offsets. The caller shows the
 * panel and the component owns its behaviour, as no click handler is set here.
 */
#include "scenes/shop/NotEnoughMoneyLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "scenes/layout/Layout.h"
#include "shop/UIPanelNotEnoughMoney.h"

#include <string>

namespace {

constexpr float CardWidth = 860.0f;
constexpr float Inset = 60.0f;
constexpr glm::vec2 ButtonSize = {CardWidth - 2 * Inset, 130};

}

namespace NotEnoughMoneyLayout {

UIPanelNotEnoughMoney* Build(GameObject* canvas)
{
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelNotEnoughMoney", "Not enough coins", {CardWidth, 760});
    // Inactive before the component is added, and still inactive on return, so nothing shows while
    // the references are being filled.
    frame.panel->SetActive(false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.panel->AddComponent<UIPanelNotEnoughMoney>();
    panel->ButtonClose = frame.close;

    Image* coin = UIFactory::CreateIcon(card, "IconCoin", SpriteLibrary::Coin(), 120);
    // The coin spans 230 to 350 across the card and the amount starts at 380; both are centred at
    // a height of 210.
    Layout::At(coin, {CardWidth / 2 - 200, 150}, glm::vec2(120));
    Text* amount = Layout::Label(card, "TextVideoCoins", "+" + std::to_string(UIPanelNotEnoughMoney::VideoCoins),
                                 80, {CardWidth / 2 - 50, 140}, {300, 140});
    amount->color = UIPalette::Gold;
    Text* hint = Layout::Label(card, "TextHint", "Watch a video for free coins,\nor get more in the shop.", 36,
                               {Inset, 300}, {CardWidth - 2 * Inset, 110}, TextAnchor::MiddleCenter);
    hint->bold = false;

    panel->ButtonMoneyAds = Layout::VideoButton(card, "ButtonMoneyAds", "Watch for 200");
    Layout::At(panel->ButtonMoneyAds, {Inset, 450}, ButtonSize);
    panel->ButtonShop = UIFactory::CreateButton(card, "ButtonShop", "Shop", UIPalette::Green);
    Layout::At(panel->ButtonShop, {Inset, 600}, ButtonSize);
    return panel;
}

}
