/*
 * Sells upgrade levels for coins or a rewarded video and draws the three cards from the saved
 * state. Wire sends each press to the menu's own operations, while Buy and Video hold the rules of
 * the sale and both end in LevelUp. No level or offer is cached here: levels live in the progress
 * and the video offers in GameplayManager's flags, so Refresh has to run after either changes.
 */
#include "menu/MenuUpgrades.h"

#include "battle/GameplayManager.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "menu/Menu.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "progress/UpgradeRules.h"
#include "services/AdsManager.h"

#include <string>

namespace {

// The kinds Refresh walks through. A new kind needs an entry here and a case in both VideoFlag and
// CardOf, which otherwise treat it as Profit.
constexpr UpgradeKind Kinds[] = {UpgradeKind::Units, UpgradeKind::Spawn, UpgradeKind::Profit};

// The battle's once-per-battle video offer of the upgrade.
const RunValue<bool>& VideoFlag(UpgradeKind kind)
{
    // Profit leaves the switch and shares the final return, so every path yields a flag.
    switch (kind) {
    case UpgradeKind::Units:
        return GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS;
    case UpgradeKind::Spawn:
        return GameplayManager::CAN_WATCH_VIDEO_UPGRADE_SPAWN;
    case UpgradeKind::Profit:
        break;
    }
    return GameplayManager::CAN_WATCH_VIDEO_UPGRADE_PROFIT;
}

}

// Gathers the pointers of one card so that Refresh can treat all kinds alike; any of them may be
// null.
MenuUpgrades::Card MenuUpgrades::CardOf(UpgradeKind kind) const
{
    switch (kind) {
    case UpgradeKind::Units:
        return {ButtonUpgradeUnitsBuy, ButtonUpgradeUnitsVideo, TextUpgradeUnitsLevel};
    case UpgradeKind::Spawn:
        return {ButtonUpgradeSpawnBuy, ButtonUpgradeSpawnVideo, TextUpgradeSpawnLevel};
    case UpgradeKind::Profit:
        break;
    }
    return {ButtonUpgradeProfitBuy, ButtonUpgradeProfitVideo, TextUpgradeProfitLevel};
}

void MenuUpgrades::Wire(ButtonListeners& listeners)
{
    listeners.Add(ButtonUpgradeUnitsBuy, [this] { menu.UpgradeUnitsBuy(); });
    listeners.Add(ButtonUpgradeSpawnBuy, [this] { menu.UpgradeSpawnBuy(); });
    listeners.Add(ButtonUpgradeProfitBuy, [this] { menu.UpgradeProfitBuy(); });
    listeners.Add(ButtonUpgradeUnitsVideo, [this] { menu.UpgradeUnitsVideo(); });
    listeners.Add(ButtonUpgradeSpawnVideo, [this] { menu.UpgradeSpawnVideo(); });
    listeners.Add(ButtonUpgradeProfitVideo, [this] { menu.UpgradeProfitVideo(); });
}

void MenuUpgrades::Buy(UpgradeKind kind)
{
    Progress::Game& game = Progress::game();
    const int level = game.UpgradeLevel(kind);
    // The top level has no next one to price, so this comes before the price and no coins are
    // taken.
    if (UpgradeRules::IsTop(level))
        return;
    const int price = UpgradeRules::Price(level);
    // Exactly enough is enough: at a price of 100, 100 coins buy the level and leave 0, while 99
    // lead to the video.
    if (game.Coins() < price) {
        Video(kind);
        return;
    }
    // The coins go first, because LevelUp has the menu set up its upgrades again and the balance
    // must be right by then.
    game.SetCoins(game.Coins() - price);
    LevelUp(kind);
}

void MenuUpgrades::Video(UpgradeKind kind)
{
    const RunValue<bool>& canWatch = VideoFlag(kind);
    if (!canWatch || UpgradeRules::IsTop(Progress::game().UpgradeLevel(kind)))
        return;
    // The callback may run after Video has returned. Capturing canWatch by reference still works,
    // as it names a static of GameplayManager and not a local, but this object must outlive the
    // advert.
    AdsManager::Instance()->ShowRewarded([this, kind, &canWatch](bool watched) {
        if (!watched)
            return;
        // Cleared before LevelUp, whose call to the menu may redraw the cards, since Refresh reads
        // this flag for the video button.
        canWatch = false;
        LevelUp(kind);
    });
}

void MenuUpgrades::LevelUp(UpgradeKind kind)
{
    // A reference into the progress, so the assignment below changes the saved level itself.
    int& level = Progress::game().UpgradeLevel(kind);
    level = UpgradeRules::Clamp(level + 1);
    MissionsManager::Instance()->IncrementMission(MissionType::PurchaseUpgrades, 1);
    menu.SetupUpgrades();
}

void MenuUpgrades::Refresh()
{
    const Progress::Game& game = Progress::game();
    for (UpgradeKind kind : Kinds) {
        const Card card = CardOf(kind);
        const int level = game.UpgradeLevel(kind);
        const bool top = UpgradeRules::IsTop(level);
        if (card.level)
            card.level->text =
                top ? "Max" : "Lv " + std::to_string(level) + "/" + std::to_string(UpgradeRules::MaxLevel);
        if (card.buy) {
            // Too few coins do not disable the button, because Buy then turns to the video.
            card.buy->interactable = !top;
            if (Text* price = UIFactory::LabelOf(*card.buy))
                price->text = top ? "Max" : std::to_string(UpgradeRules::Price(level));
        }
        // Needs both a level left to gain and an offer not yet used, the same two conditions Video
        // checks.
        if (card.video)
            card.video->interactable = !top && VideoFlag(kind);
    }
}

void MenuUpgrades::References(ReferenceVisitor& v)
{
    v.Ref("ButtonUpgradeUnitsBuy", ButtonUpgradeUnitsBuy);
    v.Ref("ButtonUpgradeSpawnBuy", ButtonUpgradeSpawnBuy);
    v.Ref("ButtonUpgradeProfitBuy", ButtonUpgradeProfitBuy);
    v.Ref("ButtonUpgradeUnitsVideo", ButtonUpgradeUnitsVideo);
    v.Ref("ButtonUpgradeSpawnVideo", ButtonUpgradeSpawnVideo);
    v.Ref("ButtonUpgradeProfitVideo", ButtonUpgradeProfitVideo);
    v.Ref("TextUpgradeUnitsLevel", TextUpgradeUnitsLevel);
    v.Ref("TextUpgradeSpawnLevel", TextUpgradeSpawnLevel);
    v.Ref("TextUpgradeProfitLevel", TextUpgradeProfitLevel);
}
