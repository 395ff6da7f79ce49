/*
 * Builds the shop as a card with a scrolling list and hands the parts that change at run time to
 * the panel component. Build makes the hidden panel first, since Offers already stores the two
 * edge markers in it, and then adds the rows to the list's content. Rows appear in the order they
 * are created, so moving a call moves the row. Pack returns its parts in a PackRow, because the
 * panel keeps the crystals' and the coins' parts in separate fields.
 */
#include "shop/ShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shop/UIPanelShop.h"
#include "ui/ButtonEffects.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/PanelBelowCurrencyBar.h"

#include <string>

namespace {

constexpr float CardWidth = 940.0f;
constexpr float TitleRoom = 140.0f;
constexpr float Inset = 40.0f;
// 940 - 80 = 860, the same as the width of the scrolling window, which has the same inset on both
// sides.
constexpr float RowWidth = CardWidth - 2 * Inset;
constexpr float RowSpacing = 28.0f;
constexpr float SectionHeight = 70.0f;
constexpr float PackHeight = 320.0f;
constexpr float IconSize = 150.0f;
constexpr float IconLeft = 40.0f;
constexpr glm::vec2 OfferSize = {330, 130};
// 860 - 330 - 36 = 494, which leaves 36 between the offer and the row's right edge.
constexpr float OfferLeft = RowWidth - OfferSize.x - 36;
constexpr float LinkHeight = 190.0f;
constexpr float LinkIconSize = 84.0f;
constexpr float LinkRewardRoom = 270.0f; // the crystal and "+10" at the right of a link button

// The parts of one pack that the panel needs afterwards; the row owns the objects and these are
// plain pointers to them.
struct PackRow {
    GameObject* available;
    GameObject* unavailable;
    Button* video;
    Text* countdown;
    RectTransform* sparkles;
};

// A free pack: its video button in the available group, its countdown in the other.
struct PackSpec {
    const char* row;
    const char* video;
    const char* suffix; // of the group and countdown names
    // The icon and the sparkle colour are held by reference, so a spec should live no longer than
    // the call it is written in. Build passes each one as a temporary, and Pack keeps none of it.
    const Sprite& icon;
    const Color& sparkle;
    int amount;
    const char* currency;
};

// Keeps its height in the content's list, which sets the width.
void InList(Component* element, float height)
{
    // Rows need an explicit height because the content adds up its rows to find its own.
    element->gameObject->GetComponent<RectTransform>()->sizeDelta = {RowWidth, height};
}

void Section(GameObject* content, const std::string& name, const std::string& title)
{
    Text* text = Layout::Label(content, name, title, 44, {0, 0}, {RowWidth, SectionHeight});
    text->color = UIPalette::TextMuted;
    InList(text, SectionHeight);
}

// Sparkles rising from behind the pack's icon, on a loop.
RectTransform* Sparkles(GameObject* row, const Color& color)
{
    RectTransform* place = UIFactory::CreateRect(row, "Sparkles");
    // The same square as the icon, at (40, 85), since (320 - 150) / 2 = 85.
    Layout::At(place, {IconLeft, (PackHeight - IconSize) / 2}, glm::vec2(IconSize));
    auto* burst = place->gameObject->AddComponent<ParticleBurst>();
    burst->loop = true;
    burst->count = 12;
    burst->speed = 230.0f;
    burst->lifetime = 1.2f;
    burst->size = 44.0f;
    burst->color = color;
    return place;
}

// Builds a pack row in three columns: the icon, the texts from x = 220 to 460, and the offer from
// 494. The offer column holds two groups in the same place, of which one is meant to show at a
// time.
PackRow Pack(GameObject* content, const PackSpec& spec)
{
    const std::string suffix = spec.suffix;
    Image* row = UIFactory::CreatePanel(content, spec.row, UIPalette::Row);
    InList(row, PackHeight);
    PackRow pack{};
    // Made before the icon so that the icon is drawn over it.
    pack.sparkles = Sparkles(row->gameObject, spec.sparkle);
    Image* icon = UIFactory::CreateIcon(row->gameObject, "Icon", spec.icon, IconSize);
    Layout::At(icon, {IconLeft, (PackHeight - IconSize) / 2}, glm::vec2(IconSize));
    Text* amount = Layout::Label(row->gameObject, "TextAmount", std::to_string(spec.amount), 84,
                                 {IconLeft + IconSize + 30, 50}, {240, 110});
    amount->color = UIPalette::Gold;
    Text* currency =
        Layout::Label(row->gameObject, "TextCurrency", spec.currency, 40, {IconLeft + IconSize + 30, 165}, {240, 50});
    currency->bold = false;
    Text* note =
        Layout::Label(row->gameObject, "TextCaption", "every 30 min", 32, {IconLeft + IconSize + 30, 220}, {240, 44});
    note->bold = false;
    note->color = UIPalette::TextMuted;

    // The suffix keeps the two packs' names apart: an empty one gives "ObjVideoAdAvailable", and
    // "Coins" gives "ObjVideoAdAvailableCoins".
    RectTransform* available = UIFactory::CreateRect(row->gameObject, "ObjVideoAdAvailable" + suffix);
    Layout::At(available, {OfferLeft, (PackHeight - OfferSize.y) / 2}, OfferSize);
    pack.available = available->gameObject;
    pack.video = Layout::VideoButton(pack.available, spec.video, "Free");
    pack.video->gameObject->GetComponent<RectTransform>()->Stretch(0, 0, 0, 0);
    ButtonEffects::Pulse(pack.video);

    Image* waiting = UIFactory::CreatePanel(row->gameObject, "ObjVideoAdUnavailable" + suffix, UIPalette::PanelLight);
    // Exactly over the available group, so swapping the two does not move anything in the row.
    Layout::At(waiting, {OfferLeft, (PackHeight - OfferSize.y) / 2}, OfferSize);
    pack.unavailable = waiting->gameObject;
    pack.countdown = Layout::Label(pack.unavailable, "TextVideoAdTimer" + suffix, "new in:\n30:00", 40, {0, 0},
                                   OfferSize, TextAnchor::MiddleCenter);
    // A new row starts with its video button showing; the countdown group waits, inactive, for the
    // panel to switch it on.
    pack.unavailable->SetActive(false);
    return pack;
}

// A one-time reward: the whole row is the button, the crystal and the amount at its right.
Button* LinkReward(GameObject* content, const std::string& name, const std::string& label, const Color& color)
{
    Button* button = UIFactory::CreateButton(content, name, label, color);
    InList(button, LinkHeight);
    ButtonEffects::Press(button);
    Image* icon = UIFactory::CreateIcon(button->gameObject, "Icon", GameArt::Crystal(), LinkIconSize);
    // Measured from the button's right edge to the icon's centre: -270 + 13 + 42 = -215, so the
    // icon spans -257 to -173.
    icon->rectTransform().Place({1, 0.5f}, {-LinkRewardRoom + 13 + LinkIconSize / 2, 0}, glm::vec2(LinkIconSize));
    ButtonEffects::Wiggle(icon);
    Text* reward = UIFactory::CreateText(button->gameObject, "TextReward", "+10", 56, UIPalette::Gold);
    reward->bold = true;
    reward->shadowColor = UIPalette::Shadow;
    // A margin of 20 plus half the width of 150, so the text spans -170 to -20 and starts 3 after
    // the crystal.
    reward->rectTransform().Place({1, 0.5f}, {-20 - 75, 0}, {150, 100});
    // The label ends where the reward begins, so a long one shrinks instead of running into it.
    Text* text = UIFactory::LabelOf(*button);
    // Leaves the label 860 - 44 - 270 = 546 of the row's width.
    text->rectTransform().Stretch(44, 10, LinkRewardRoom, 10);
    text->alignment = TextAnchor::MiddleLeft;
    text->fontSize = 48;
    return button;
}

// The scrolling list of the card, with the two markers at the edges of its visible window.
GameObject* Offers(GameObject* card, UIPanelShop& panel)
{
    RectTransform* place = UIFactory::CreateRect(card, "Offers");
    // The larger top margin keeps the list below the card's title.
    place->Stretch(Inset, TitleRoom, Inset, Inset);
    auto* scroll = place->gameObject->AddComponent<ScrollRect>();
    RectTransform* viewport = UIFactory::CreateRect(place->gameObject, "Viewport");
    viewport->Stretch();
    // Clips the rows to the window; without it, scrolled rows would be drawn over the title and
    // past the card.
    viewport->gameObject->AddComponent<RectMask>();
    RectTransform* content = UIFactory::CreateRect(viewport->gameObject, "Content");
    // Stretched along the window's top edge with the pivot there too, so the content grows
    // downwards as rows are added and its first row starts at the top.
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0.0f};
    content->sizeDelta = {0, 0};
    auto* list = content->gameObject->AddComponent<VerticalLayoutGroup>();
    list->spacing = RowSpacing;
    // The content takes its height from its rows, which is what gives the scroll its range. The
    // six rows built below come to 1160, and five gaps of 28 make it 1300.
    list->fitContent = true;
    scroll->viewport = viewport;
    scroll->content = content;

    // Children of the viewport and not of the content, so the markers stay at the window's edges
    // while the list moves.
    panel.rectTopPoint = UIFactory::CreateRect(viewport->gameObject, "rectTopPoint");
    panel.rectTopPoint->Place({0.5f, 0}, {0, 0}, {10, 10});
    panel.rectDownPoint = UIFactory::CreateRect(viewport->gameObject, "rectDownPoint");
    panel.rectDownPoint->Place({0.5f, 1}, {0, 0}, {10, 10});
    return content->gameObject;
}

}

namespace ShopLayout {

UIPanelShop* Build(GameObject* canvas)
{
    const PanelFrame frame = PanelBelowCurrencyBar::Build(canvas, "PanelShop", "Shop", CardWidth);
    GameObject* card = frame.card->gameObject;
    // Has to come before Offers, which writes the markers into the panel.
    auto* panel = frame.AddHiddenBehaviour<UIPanelShop>();
    panel->buttonClose = frame.close;
    GameObject* content = Offers(card, *panel);

    Section(content, "TextFreePacks", "Free for a video");
    const PackRow gems = Pack(content, {"RowGemsPack", "ButtonBuyGemsPackAds", "", GameArt::Crystal(),
                                        Color(0.93f, 0.8f, 1.0f), UIPanelShop::GemsPackCrystals, "crystals"});
    panel->ObjVideoAdAvailable = gems.available;
    panel->ObjVideoAdUnavailable = gems.unavailable;
    panel->ButtonBuyGemsPackAds = gems.video;
    panel->TextVideoAdTimer = gems.countdown;
    const PackRow coins = Pack(content, {"RowCoinsPack", "ButtonBuyCoinsPackAds", "Coins", GameArt::Coin(),
                                         UIPalette::Gold, UIPanelShop::CoinsPackCoins, "coins"});
    panel->ObjVideoAdAvailableCoins = coins.available;
    panel->ObjVideoAdUnavailableCoins = coins.unavailable;
    panel->ButtonBuyCoinsPackAds = coins.video;
    panel->TextVideoAdTimerCoins = coins.countdown;
    // Only the two packs have sparkles; the list holds the crystals' first and the coins' second.
    panel->particles = {gems.sparkles, coins.sparkles};

    Section(content, "TextOnce", "Once, for a visit");
    // Link rewards need just their button kept, as their icon and amount do not change after this.
    panel->ButtonDiscord = LinkReward(content, "ButtonDiscord", "Join our community", UIPalette::Blue);
    panel->ButtonRate = LinkReward(content, "ButtonRate", "Rate the game", UIPalette::Green);
    return panel;
}

}
