/*
 * Builds the hidden shop panel: two free packs paid for with a video, then two one-time link
 * rewards, stacked as rows 0 to 3 of one card. Pack makes a row through Row and returns the pieces
 * whose state changes later as a PackRow, which Build copies into the matching fields of
 * UIPanelShop. LinkReward makes a row that is itself a button. Only the widgets and their starting
 * state are set here; clicks and countdowns are left to the panel component.
 */
#include "scenes/shop/ShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "scenes/layout/Layout.h"
#include "shop/UIPanelShop.h"

#include <string>

namespace {

constexpr float CardWidth = 940.0f;
constexpr float Inset = 50.0f;
constexpr float RowWidth = CardWidth - 2 * Inset;
constexpr float RowHeight = 200.0f;
constexpr float RowsTop = 150.0f;
// Rows are 200 high, so 30 stays free between them. Row 3 starts at 150 + 3 * 230 = 840 and ends
// at 1040, inside the card's 1100; a fifth row would need a taller card.
constexpr float RowPitch = 230.0f;
constexpr float IconSize = 110.0f;
constexpr glm::vec2 OfferSize = {340, 120};
// 840 - 340 - 30 = 470 from the row's left edge. The caption ends at 460, so a wider offer would
// run into it.
constexpr float OfferLeft = RowWidth - OfferSize.x - 30;

// The parts of a pack row that the panel switches or updates while the game runs. The pointers are
// borrowed from the scene tree.
struct PackRow {
    GameObject* available;
    GameObject* unavailable;
    Button* video;
    Text* countdown;
};

// A row with the currency icon and the amount on the left.
GameObject* Row(GameObject* card, const std::string& name, const Sprite& icon, const std::string& amount,
                const std::string& caption, int index)
{
    Image* row = UIFactory::CreatePanel(card, name, UIPalette::Row);
    Layout::At(row, {Inset, RowsTop + index * RowPitch}, {RowWidth, RowHeight});
    Image* image = UIFactory::CreateIcon(row->gameObject, "Icon", icon, IconSize);
    Layout::At(image, {30, (RowHeight - IconSize) / 2}, glm::vec2(IconSize));
    Text* value = Layout::Label(row->gameObject, "TextAmount", amount, 64, {160, 30}, {260, 80});
    value->color = UIPalette::Gold;
    Text* note = Layout::Label(row->gameObject, "TextCaption", caption, 32, {160, 110}, {300, 50});
    note->bold = false;
    note->color = UIPalette::TextMuted;
    return row->gameObject;
}

// A free pack: its video button in the available group, its countdown in the other.
struct PackSpec {
    const char* row;
    const char* video;
    const char* suffix; // of the group and countdown names
    // A reference, so the sprite has to outlive the Pack call that reads the spec.
    const Sprite& icon;
    int amount;
};

// Builds both states of the offer in the same rectangle, for the panel to show one at a time. The
// names taken from the spec keep the two packs' objects apart.
PackRow Pack(GameObject* card, const PackSpec& spec, int index)
{
    const std::string suffix = spec.suffix;
    GameObject* row = Row(card, spec.row, spec.icon, std::to_string(spec.amount), "free every 30 min", index);
    PackRow pack{};
    RectTransform* available = UIFactory::CreateRect(row, "ObjVideoAdAvailable" + suffix);
    Layout::At(available, {OfferLeft, (RowHeight - OfferSize.y) / 2}, OfferSize);
    pack.available = available->gameObject;
    pack.video = Layout::VideoButton(pack.available, spec.video, "Free");
    // The button fills its group, so the group's rectangle alone decides where it sits.
    pack.video->gameObject->GetComponent<RectTransform>()->Stretch(0, 0, 0, 0);

    Image* waiting = UIFactory::CreatePanel(row, "ObjVideoAdUnavailable" + suffix, UIPalette::PanelLight);
    Layout::At(waiting, {OfferLeft, (RowHeight - OfferSize.y) / 2}, OfferSize);
    pack.unavailable = waiting->gameObject;
    // The starting text only; the label is returned so that the panel can write the remaining
    // time.
    pack.countdown = Layout::Label(pack.unavailable, "TextVideoAdTimer" + suffix, "new in:\n30:00", 36, {0, 0},
                                   OfferSize, TextAnchor::MiddleCenter);
    // A new pack starts as available; with both groups active the waiting plate would lie over the
    // button.
    pack.unavailable->SetActive(false);
    return pack;
}

// A one-time reward: the whole row is the button.
Button* LinkReward(GameObject* card, const std::string& name, const std::string& label, int index)
{
    Button* button = UIFactory::CreateButton(card, name, label, UIPalette::Blue);
    // Uses the same row grid but is 30 shorter at top and bottom: row 2 begins at 610 + 30 = 640
    // and is 140 high.
    Layout::At(button, {Inset, RowsTop + index * RowPitch + 30}, {RowWidth, RowHeight - 60});
    Image* icon = UIFactory::CreateIcon(button->gameObject, "Icon", SpriteLibrary::Crystal(), 80);
    // The crystal spans 610 to 690 and the reward text starts at 700, both centred at a height of
    // 70 in the button.
    Layout::At(icon, {RowWidth - 230, 30}, glm::vec2(80));
    Text* reward = Layout::Label(button->gameObject, "TextReward", "+10", 48, {RowWidth - 140, 20}, {120, 100});
    reward->color = UIPalette::Gold;
    Layout::LabelAfterIcon(*button, 40);
    UIFactory::LabelOf(*button)->alignment = TextAnchor::MiddleLeft;
    return button;
}

}

namespace ShopLayout {

UIPanelShop* Build(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelShop", "Shop", {CardWidth, 1100});
    // Hidden until something opens it, and hidden before the component is added.
    frame.panel->SetActive(false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.panel->AddComponent<UIPanelShop>();
    panel->buttonClose = frame.close;

    const PackRow gems = Pack(card, {"RowGemsPack", "ButtonBuyGemsPackAds", "", SpriteLibrary::Crystal(),
                                         UIPanelShop::GemsPackCrystals}, 0);
    panel->ObjVideoAdAvailable = gems.available;
    panel->ObjVideoAdUnavailable = gems.unavailable;
    panel->ButtonBuyGemsPackAds = gems.video;
    panel->TextVideoAdTimer = gems.countdown;
    const PackRow coins = Pack(card, {"RowCoinsPack", "ButtonBuyCoinsPackAds", "Coins", SpriteLibrary::Coin(),
                                          UIPanelShop::CoinsPackCoins}, 1);
    panel->ObjVideoAdAvailableCoins = coins.available;
    panel->ObjVideoAdUnavailableCoins = coins.unavailable;
    panel->ButtonBuyCoinsPackAds = coins.video;
    panel->TextVideoAdTimerCoins = coins.countdown;

    panel->ButtonDiscord = LinkReward(card, "ButtonDiscord", "Join our community", 2);
    panel->ButtonRate = LinkReward(card, "ButtonRate", "Rate the game", 3);
    return panel;
}

}
