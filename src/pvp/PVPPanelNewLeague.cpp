/*
 * Shows a promotion and pays its reward. Setup looks both amounts up once, writes them on the
 * labels and hands the same numbers to a timed routine, so what is shown is what is paid. The
 * routine starts the coin and crystal animations, credits the balances and then waits for a press
 * to close.
 */
#include "pvp/PVPPanelNewLeague.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "pvp/PVPManager.h"
#include "ui/AnimFlyCoins.h"
#include "ui/TextCurrency.h"

// Both tables hold the same twelve leagues. A league left out of one of them pays 0 of that
// currency, without an error.
const std::map<PVPLeague, int> PVPPanelNewLeague::CoinsReward = {
    {PVPLeague::Bronze2, 300},  {PVPLeague::Bronze1, 350},  {PVPLeague::Silver3, 400},   {PVPLeague::Silver2, 450},
    {PVPLeague::Silver1, 500},  {PVPLeague::Gold3, 550},    {PVPLeague::Gold2, 600},     {PVPLeague::Gold1, 650},
    {PVPLeague::Diamond3, 750}, {PVPLeague::Diamond2, 950}, {PVPLeague::Diamond1, 1000}, {PVPLeague::GrandMaster, 1500},
};

const std::map<PVPLeague, int> PVPPanelNewLeague::CrystalsReward = {
    {PVPLeague::Bronze2, 20},  {PVPLeague::Bronze1, 20},  {PVPLeague::Silver3, 25},  {PVPLeague::Silver2, 25},
    {PVPLeague::Silver1, 25},  {PVPLeague::Gold3, 30},    {PVPLeague::Gold2, 30},    {PVPLeague::Gold1, 30},
    {PVPLeague::Diamond3, 40}, {PVPLeague::Diamond2, 40}, {PVPLeague::Diamond1, 40}, {PVPLeague::GrandMaster, 100},
};

namespace {

// Turns a plain league number into its reward: Gold3 gives 550 from the coin table and 30 from the
// crystal table, and a number with no entry gives 0.
int RewardOf(const std::map<PVPLeague, int>& table, int league)
{
    const auto found = table.find(static_cast<PVPLeague>(league));
    return found == table.end() ? 0 : found->second;
}

// Counted up on its balance label, or credited quietly where the scene has no label.
void Credit(TextCurrency* label, int amount, bool crystals)
{
    if (label) {
        // Returning here keeps the amount from being added to Progress a second time below.
        label->AddAndCountUp(amount);
        return;
    }
    Progress::Game& game = Progress::game();
    if (crystals)
        game.SetCrystals(game.Crystals() + amount);
    else
        game.SetCoins(game.Coins() + amount);
}

}

void PVPPanelNewLeague::Setup(int newLeague)
{
    PVPLeagueGameObject::ShowOnly(LeagueBadges, newLeague);
    const int coins = RewardOf(CoinsReward, newLeague);
    const int crystals = RewardOf(CrystalsReward, newLeague);
    if (TextLeagueName)
        TextLeagueName->text = "League " + PVPManager::GetLeagueName(newLeague);
    if (TextCoins)
        TextCoins->text = std::to_string(coins);
    if (TextCrystals)
        TextCrystals->text = std::to_string(crystals);
    Show();
    // Hiding the panel before the credit ends the routine and pays nothing.
    StartRoutine(Reward(coins, crystals));
}

Routine PVPPanelNewLeague::Reward(int coins, int crystals)
{
    co_await Seconds{FlyDelay};
    if (AnimCoins)
        AnimCoins->StartAnim();
    if (AnimCrystals)
        AnimCrystals->StartAnim();
    co_await Seconds{CreditDelay};
    Credit(CurrencyCrystals, crystals, true);
    Credit(CurrencyCoins, coins, false);
    co_await Seconds{CloseDelay};
    // Only a press from 2.6 s after the start counts (0.3 + 1.2 + 1.1); earlier ones neither close
    // the panel nor cut the credit short.
    co_await Until{[] { return Input::GetMouseButtonDown(0); }};
    Hide();
}
