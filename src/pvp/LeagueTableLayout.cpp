/*
 * Builds the object trees of the league table and the promotion panel and stores pointers to their
 * parts in PVPLeaderboard and PVPPanelNewLeague. Mostly fixed text, colours and positions are set
 * here; the table's names, scores, medals and visible badge come later, from
 * PVPLeaderboard::SetupLeaderboard and PVPLeaderboardItem::Setup. The two currency texts given to
 * Build pass through to the promotion panel and its flying icons, so one pair of balances serves
 * both.
 */
#include "pvp/LeagueTableLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "pvp/LeagueBadgeObjects.h"
#include "pvp/PVPLeaderboard.h"
#include "pvp/PVPLeaderboardItem.h"
#include "pvp/PVPPanelNewLeague.h"
#include "ui/FlyingIconsLayout.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/PanelBelowCurrencyBar.h"

#include <string>

namespace {

constexpr float CardWidth = 980.0f;
constexpr float Inset = 40.0f;
constexpr float RowsTop = 400.0f;
constexpr float RowHeight = 130.0f;
// The distance from one row's top to the next; with a height of 130 it leaves a gap of 20.
constexpr float RowPitch = 150.0f;
constexpr float MedalSize = 84.0f;

const Color Medals[] = {UIPalette::Gold, Color::Rgb(206, 214, 228), Color::Rgb(214, 134, 72)};

// Place must be 1, 2 or 3, since place - 1 indexes Medals without a check. The disc is centred in
// the row's height, (130 - 84) / 2 = 23 from its top, and stays hidden until
// PVPLeaderboardItem::Setup shows it.
GameObject* Medal(GameObject* row, int place)
{
    Image* medal = UIFactory::CreateCircle(row, "ObjPlace" + std::to_string(place), Medals[place - 1], MedalSize);
    Layout::At(medal, {20, (RowHeight - MedalSize) / 2}, glm::vec2(MedalSize));
    Text* number = Layout::Label(medal->gameObject, "Text", std::to_string(place), 44, {0, 0}, glm::vec2(MedalSize),
                                 TextAnchor::MiddleCenter);
    number->color = UIPalette::TextDark;
    number->shadowColor = Color::Clear();
    medal->gameObject->SetActive(false);
    return medal->gameObject;
}

// Index counts from 0 at the top, so row 0 starts at y 400 and row 5 at 400 + 5 * 150 = 1150. The
// row is returned with placeholder texts, no flag sprite and its highlight and medals off; it
// means nothing until Setup has run on it.
PVPLeaderboardItem* BuildRow(GameObject* card, int index)
{
    Image* back = UIFactory::CreatePanel(card, "Row" + std::to_string(index), UIPalette::Row);
    Layout::At(back, {Inset, RowsTop + index * RowPitch}, {CardWidth - 2 * Inset, RowHeight});
    GameObject* row = back->gameObject;
    auto* item = row->AddComponent<PVPLeaderboardItem>();

    Image* highlight = UIFactory::CreatePanel(row, "ObjPlayer", UIPalette::Blue);
    // The highlight covers the whole row, so it is kept from catching pointer input.
    highlight->raycastTarget = false;
    highlight->rectTransform().Stretch();
    item->ObjPlayer = highlight->gameObject;
    item->ObjPlayer->SetActive(false);

    item->ObjPlace1 = Medal(row, 1);
    item->ObjPlace2 = Medal(row, 2);
    item->ObjPlace3 = Medal(row, 3);
    // Lies over the medals' spot, x 10 to 120 against their 20 to 104; Setup shows either this
    // number or one medal.
    item->TextPlace = Layout::Label(row, "TextPlace", "", 44, {10, 0}, {110, RowHeight}, TextAnchor::MiddleCenter);
    item->ImageFlag = UIFactory::CreateImage(row, "ImageFlag", nullptr);
    Layout::At(item->ImageFlag, {130, (RowHeight - 56) / 2}, {84, 56});
    item->TextName = Layout::Label(row, "TextName", "", 42, {230, 0}, {470, RowHeight});
    Layout::FitName(*item->TextName);
    item->TextScore = Layout::Label(row, "TextScore", "0", 44, {680, 0}, {200, RowHeight}, TextAnchor::MiddleRight);
    item->TextScore->color = UIPalette::Gold;
    return item;
}

PVPPanelNewLeague* BuildNewLeague(GameObject* canvas, TextCurrency* coins, TextCurrency* crystals)
{
    // A card of its own size over the table, still below the balances it pays into.
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelNewLeague", "New league!", {860, 860}, false);
    // Switched off before the component is added, so PVPPanelNewLeague joins an inactive object
    // while its pointers are still unset.
    frame.panel->SetActive(false);
    frame.panel->GetComponent<RectTransform>()->Stretch(0, PanelBelowCurrencyBar::Top, 0, 0);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.panel->AddComponent<PVPPanelNewLeague>();
    Image* glow = UIFactory::CreateIcon(card, "Glow", SpriteLibrary::Glow(), 420);
    glow->color = UIPalette::Gold.WithAlpha(0.5f);
    // The glow at 100 with height 420 and the badge at 160 with height 300 share the same middle,
    // y 310.
    Layout::Centred(glow, 100, {420, 420});
    panel->LeagueBadges = LeagueBadgeObjects::Build(card, {(860 - 300) / 2.f, 160}, 300);
    panel->TextLeagueName =
        Layout::Label(card, "TextLeagueName", "", 64, {0, 470}, {860, 90}, TextAnchor::MiddleCenter);

    Image* coinIcon = UIFactory::CreateIcon(card, "IconCoins", GameArt::Coin(), 110);
    Layout::At(coinIcon, {120, 600}, {110, 110});
    panel->TextCoins = Layout::Label(card, "TextCoins", "0", 72, {240, 600}, {200, 110});
    panel->TextCoins->color = UIPalette::Gold;
    Image* crystalIcon = UIFactory::CreateIcon(card, "IconCrystals", GameArt::Crystal(), 110);
    Layout::At(crystalIcon, {480, 600}, {110, 110});
    panel->TextCrystals = Layout::Label(card, "TextCrystals", "0", 72, {600, 600}, {200, 110});
    panel->TextCrystals->color = UIPalette::Purple;
    Text* hint = Layout::Label(card, "TextHint", "Tap to continue", 36, {0, 750}, {860, 60}, TextAnchor::MiddleCenter);
    hint->bold = false;
    hint->color = UIPalette::TextMuted;

    // The panel and the animations below get the same currency objects, so the icons fly to the
    // balances that the panel itself refers to.
    panel->CurrencyCoins = coins;
    panel->CurrencyCrystals = crystals;
    // The coin icon's rectangle is handed over together with the balance, tying the flight to this
    // card's icon; the crystals are wired the same way.
    panel->AnimCoins =
        FlyingIconsLayout::Build(card, "AnimCoins", GameArt::Coin(), &coinIcon->rectTransform(), coins, 72);
    panel->AnimCrystals =
        FlyingIconsLayout::Build(card, "AnimCrystals", GameArt::Crystal(), &crystalIcon->rectTransform(), crystals, 72);
    return panel;
}

}

namespace LeagueTableLayout {

PVPLeaderboard* Build(GameObject* canvas, TextCurrency* coins, TextCurrency* crystals)
{
    const PanelFrame frame = PanelBelowCurrencyBar::Build(canvas, "PanelPVPLeaderboard", "League table", CardWidth);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<PVPLeaderboard>();
    panel->ButtonClose = frame.close;
    panel->LeagueBadges = LeagueBadgeObjects::Build(card, {Inset, 120}, 220);
    panel->TextLeagueName = Layout::Label(card, "TextLeagueName", "", 66, {290, 170}, {650, 120});
    // Order matters: SetupLeaderboard writes place first + row into Items[row], so the vector must
    // run from top to bottom. The count matches PVPLeagueStanding::RowsShown; further rows would
    // never be filled.
    for (int index = 0; index < 6; ++index)
        panel->Items.push_back(BuildRow(card, index));
    // 400 + 6 * 150 + 20 = 1320, which is 40 below the bottom of the last row at 1280. Another row
    // count means changing the 6 here as well as in the loop.
    const float belowRows = RowsTop + 6 * RowPitch + 20;
    panel->TextLeagueProgress = Layout::Label(card, "TextLeagueProgress", "", 42, {Inset + 20, belowRows},
                                              {CardWidth - 2 * Inset - 40, 200}, TextAnchor::MiddleCenter);
    panel->TextLeagueProgress->bold = false;
    // Kept in the table's component because PVPLeaderboard::Promote hands the new league id to
    // this panel.
    panel->PanelNewLeague = BuildNewLeague(canvas, coins, crystals);
    return panel;
}

}
