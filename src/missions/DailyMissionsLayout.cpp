/*
 * Builds the hidden daily quests panel and links its parts. From the top, the card holds the time,
 * the points total with its bar, the row of chests and the mission rows; a reward popup and a
 * chest payout lie over these. The helpers each create one piece under the card, fill in its
 * behaviour's fields and return it, and Build ties the pieces together. Later siblings draw over
 * earlier ones, so the order of creation is part of the layout.
 */
#include "missions/DailyMissionsLayout.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "missions/MissionRowLayout.h"
#include "missions/UIPanelDailyMissions.h"
#include "missions/UIPanelDailyMissionsChestItem.h"
#include "missions/UIPanelDailyMissionsChestRewardPanel.h"
#include "missions/UIPanelDailyMissionsItem.h"
#include "missions/UIPanelDailyMissionsRewardPopup.h"
#include "ui/AnimFlyCoins.h"
#include "ui/ButtonAnimatorController.h"
#include "ui/FlyingIconsLayout.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/PanelBelowCurrencyBar.h"
#include "ui/TextCurrency.h"

#include <string>

namespace {

// Distances are measured from the card's top left. The chests reach from 226 to 226 + 120 = 346,
// just clear of the rows at 348; the tenth row starts at 348 + 9 * 122 = 1446 and, at 118 high,
// ends at 1564.
constexpr float CardWidth = 1030.0f;
constexpr float Inset = 30.0f;
constexpr float PointsTop = 168.0f;
constexpr float PointsWidth = 250.0f;
constexpr float ChestsTop = 226.0f;
constexpr float ChestSlot = 160.0f;
constexpr float ChestSize = 120.0f;
constexpr float RowsTop = 348.0f;
constexpr float RowPitch = 122.0f; // ten rows end clear of the card's foot

// Returns its argument so that a part can be hidden and stored in one statement.
GameObject* Hidden(GameObject* object)
{
    object->SetActive(false);
    return object;
}

UIPanelDailyMissionsChestItem* BuildChest(GameObject* card, UIPanelDailyMissions* panel, int index)
{
    // The index must lie within ChestRewardsTable; Build keeps it below ChestCount.
    const UIPanelDailyMissions::ChestReward& reward = UIPanelDailyMissions::ChestRewardsTable[index];
    RectTransform* slot = UIFactory::CreateRect(card, "Chest" + std::to_string(index));
    // Centres six slots: 1030 - 60 - 960 leaves 10, half of it goes to the left, so chest 0 starts
    // at 35 and chest 5 ends at 995, 35 short of the right edge. The 6 is fixed here, so another
    // ChestCount would need it changed too.
    const float left = Inset + (CardWidth - 2 * Inset - 6 * ChestSlot) * 0.5f + ChestSlot * index;
    Layout::At(slot, {left, ChestsTop}, {ChestSlot, ChestSize});
    auto* chest = slot->gameObject->AddComponent<UIPanelDailyMissionsChestItem>();
    chest->PanelDailyMissions = panel;

    // Created first so that it lies behind the chest. At 180 across and raised by 30, it shows 30
    // beyond the 120 high slot above and below.
    Image* glow = UIFactory::CreateIcon(slot->gameObject, "ObjChestAnim", SpriteLibrary::Glow(), ChestSize * 1.5f);
    glow->color = UIPalette::Gold.WithAlpha(0.8f);
    Layout::Centred(glow, -ChestSize * 0.25f, glm::vec2(ChestSize * 1.5f));
    chest->ObjChestAnim = Hidden(glow->gameObject);

    // A greyed chest in the very place of the live one, kept as a separate object so that a
    // collected chest is a matter of showing it.
    Image* spent = UIFactory::CreateIcon(slot->gameObject, "ObjRewardChestCollected", GameArt::Chest(), ChestSize);
    spent->color = Color(0.55f, 0.58f, 0.66f, 0.8f);
    Layout::Centred(spent, 0, glm::vec2(ChestSize));
    chest->ObjRewardChestCollected = Hidden(spent->gameObject);

    Image* icon = UIFactory::CreateIcon(slot->gameObject, "ButtonInfo", GameArt::Chest(), ChestSize);
    Layout::Centred(icon, 0, glm::vec2(ChestSize));
    // The chest picture doubles as the button, so it has to receive presses itself.
    icon->raycastTarget = true;
    chest->ButtonInfo = icon->gameObject->AddComponent<Button>();
    chest->ButtonInfo->targetGraphic = icon;
    chest->ChestAnim = icon->gameObject->AddComponent<ButtonAnimatorController>();
    // The curve swells from 1 to 1.14 at half time, and the key added below brings it back to 1 at
    // the end. Start and end match, so a repeat has no jump.
    chest->ChestAnim->Curve = AnimationCurve::EaseInOut(0.0f, 1.0f, 0.5f, 1.14f);
    chest->ChestAnim->Curve.AddKey({1.0f, 1.0f, 0.0f, 0.0f});

    Image* ready = UIFactory::CreateIcon(slot->gameObject, "ObjRewardReady", SpriteLibrary::Star(), 52);
    ready->rectTransform().Place({1, 0}, {-6, -10}, {52, 52}, {1, 0});
    chest->ObjRewardReady = Hidden(ready->gameObject);
    Image* collected = UIFactory::CreateIcon(slot->gameObject, "ObjRewardCollected", SpriteLibrary::Check(), 72);
    collected->color = UIPalette::Green;
    Layout::Centred(collected, ChestSize * 0.25f, {72, 72});
    chest->ObjRewardCollected = Hidden(collected->gameObject);

    // The points it needs, on a tag over the foot of the chest.
    Image* tag = UIFactory::CreatePanel(slot->gameObject, "Tag", UIPalette::Panel.WithAlpha(0.9f));
    // The tag lies over the button and would otherwise take the presses on the chest's foot.
    tag->raycastTarget = false;
    // (160 - 84) / 2 = 38 centres the tag in the slot, and 120 - 38 = 82 sets its lower edge on
    // the chest's.
    Layout::At(tag, {(ChestSlot - 84) * 0.5f, ChestSize - 38}, {84, 38});
    Text* points = Layout::Label(tag->gameObject, "TextPoints", std::to_string(reward.Points), 30, {0, 0}, {84, 38},
                                 TextAnchor::MiddleCenter);
    points->color = UIPalette::Gold;
    return chest;
}

// An amount with its icon: "+20" beside a coin.
Text* Amount(GameObject* parent, const std::string& name, const Sprite& icon, float size, glm::vec2 topLeft,
             Image** iconOut = nullptr)
{
    // Everything scales with size: at 60 and a left of 30, the label starts at 30 + 60 + 12 = 102,
    // is 144 wide and uses letters of 48.
    Image* image = UIFactory::CreateIcon(parent, name + "Icon", icon, size);
    Layout::At(image, topLeft, glm::vec2(size));
    // Only the payout asks for the icon, which its flying icons need.
    if (iconOut)
        *iconOut = image;
    return Layout::Label(parent, name, "0", size * 0.8f, {topLeft.x + size + 12, topLeft.y}, {size * 2.4f, size});
}

UIPanelDailyMissionsRewardPopup* BuildPopup(GameObject* card)
{
    Image* box = UIFactory::CreatePanel(card, "PanelRewardPopup", UIPalette::Field);
    // Starts at 226 + 120 + 16 = 362, below the chests and over the first mission rows.
    Layout::At(box, {0, ChestsTop + ChestSize + 16}, {330, 160});
    auto* popup = box->gameObject->AddComponent<UIPanelDailyMissionsRewardPopup>();
    Image* tip = UIFactory::CreateIcon(box->gameObject, "Tip", SpriteLibrary::Triangle(), 40);
    tip->color = UIPalette::Field;
    // The tip rises 14 above the box to point at the chests.
    tip->rectTransform().Place({0.5f, 0}, {0, -14}, {40, 40});
    // Two lines of 60 in a box of 160: 12 to 72 for the coins and 86 to 146 for the crystals.
    popup->TextCoins = Amount(box->gameObject, "TextCoins", GameArt::Coin(), 60, {30, 12});
    popup->TextCrystals = Amount(box->gameObject, "TextCrystals", GameArt::Crystal(), 60, {30, 86});
    for (Text* text : {popup->TextCoins, popup->TextCrystals}) {
        text->color = UIPalette::TextDark;
        text->shadowColor = Color::Clear();
    }
    Hidden(box->gameObject);
    return popup;
}

UIPanelDailyMissionsChestRewardPanel* BuildPayout(GameObject* card, const DailyMissionsLayout::Balances& balances)
{
    Image* cover = UIFactory::CreatePanel(card, "ChestRewardPanel", UIPalette::Panel.WithAlpha(0.96f));
    // Covers the whole card, so the quests are out of the way while a payout shows.
    cover->rectTransform().Stretch();
    auto* payout = cover->gameObject->AddComponent<UIPanelDailyMissionsChestRewardPanel>();
    GameObject* view = cover->gameObject;
    Layout::Label(view, "TextTitle", "Chest opened!", 80, {0, 300}, {CardWidth, 120}, TextAnchor::MiddleCenter);
    Image* glow = UIFactory::CreateIcon(view, "Glow", SpriteLibrary::Glow(), 520);
    glow->color = UIPalette::Gold.WithAlpha(0.6f);
    Layout::Centred(glow, 400, {520, 520});
    Image* chest = UIFactory::CreateIcon(view, "IconChest", GameArt::Chest(), 300);
    // Shares its centre with the glow: 510 + 150 and 400 + 260 are both 660.
    Layout::Centred(chest, 510, {300, 300});

    // Amount sets these two, and the flying icons below dereference them, so the amounts must be
    // built first.
    Image* coinIcon = nullptr;
    Image* crystalIcon = nullptr;
    payout->TextCoins = Amount(view, "TextCoins", GameArt::Coin(), 130, {250, 900}, &coinIcon);
    payout->TextCoins->color = UIPalette::Gold;
    payout->TextCrystals = Amount(view, "TextCrystals", GameArt::Crystal(), 130, {250, 1070}, &crystalIcon);
    payout->TextCrystals->color = UIPalette::Purple;
    // The balances come from the caller and are not built here; the payout and both flights work
    // with the same ones.
    payout->CurrencyCoins = balances.Coins;
    payout->CurrencyCrystals = balances.Crystals;
    payout->AnimCoins =
        FlyingIconsLayout::Build(view, "AnimCoins", GameArt::Coin(), &coinIcon->rectTransform(), balances.Coins, 96);
    payout->AnimCrystals = FlyingIconsLayout::Build(view, "AnimCrystals", GameArt::Crystal(),
                                                    &crystalIcon->rectTransform(), balances.Crystals, 96);
    Hidden(view);
    return payout;
}

}

namespace DailyMissionsLayout {

UIPanelDailyMissions* Build(GameObject* canvas, const Balances& balances)
{
    const PanelFrame frame = PanelBelowCurrencyBar::Build(canvas, "PanelMissions", "Daily Quests", CardWidth);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelDailyMissions>();
    panel->ButtonClose = frame.close;

    panel->TextTime = Layout::Label(card, "TextTime", "", 40, {0, 120}, {CardWidth, 50}, TextAnchor::MiddleCenter);
    panel->TextTime->bold = false;
    Image* star = UIFactory::CreateIcon(card, "IconPoints", SpriteLibrary::Star(), 64);
    Layout::At(star, {Inset, PointsTop + 2}, {52, 52});
    panel->TextPointsTotal =
        Layout::Label(card, "TextPointsTotal", "0/150", 48, {Inset + 60, PointsTop}, {PointsWidth - 60, 56});
    panel->BarFillPoints = UIFactory::CreateProgressBar(card, "BarFillPoints", UIPalette::PanelLight, UIPalette::Gold);
    // BarFillPoints is the moving fill, so the bar is placed through its parent. It starts at 30 +
    // 250 = 280 and is 720 wide, which ends it at 1000, one Inset from the right edge.
    Layout::At(panel->BarFillPoints->gameObject->parent()->GetComponent<Image>(), {Inset + PointsWidth, PointsTop + 10},
               {CardWidth - 2 * Inset - PointsWidth, 36});

    for (int i = 0; i < static_cast<int>(UIPanelDailyMissions::ChestCount); ++i)
        panel->ChestRewards.push_back(BuildChest(card, panel, i));
    // One row for each entry of possibleMissions, so Missions[i] matches that list's order.
    for (int i = 0; i < static_cast<int>(UIPanelDailyMissions::possibleMissions.size()); ++i) {
        GameObject* object = MissionRowLayout::RowObject(card, i, {Inset, RowsTop + RowPitch * i},
                                                         {CardWidth - 2 * Inset, RowPitch - 4});
        auto* row = object->AddComponent<UIPanelDailyMissionsItem>();
        row->Controller = panel;
        MissionRowLayout::Fill(*row, SpriteLibrary::Star(), UIPalette::Gold);
        panel->Missions.push_back(row);
    }

    // Built after the rows so that it draws over them. One popup serves all chests, and they are
    // linked here because they were built before it existed.
    UIPanelDailyMissionsRewardPopup* popup = BuildPopup(card);
    for (UIPanelDailyMissionsChestItem* chest : panel->ChestRewards)
        chest->PanelRewardPopup = popup;
    panel->ChestRewardPanel = BuildPayout(card, balances);
    // The close button stays above the rows but under the payout, which covers the whole card.
    frame.close->gameObject->SetAsLastSibling();
    // The last call takes the top place, so swapping these two would put the close button over the
    // payout.
    panel->ChestRewardPanel->gameObject->SetAsLastSibling();

    return panel;
}

}
