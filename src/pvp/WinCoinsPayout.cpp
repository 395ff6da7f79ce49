/*
 * Credits the coins of a won battle to the saved balance and then hands control back through the
 * close callback.
 */
#include "pvp/WinCoinsPayout.h"

#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"

#include <utility>

void WinCoinsPayout::Pay(int coins, const std::function<void()>& close)
{
    Progress::Game& game = Progress::game();
    game.SetCoins(game.Coins() + coins);
    close();
}

// The callback is taken by value and moved into the lambda, because the answer may come after this
// call has returned.
void WinCoinsPayout::PayTripleForVideo(int coins, std::function<void()> close)
{
    // Without a video to show no answer comes and the panel stays open.
    AdsManager::Instance()->ShowRewarded([coins, close = std::move(close)](bool watched) {
        if (!watched) {
            Pay(coins, close);
            return;
        }
        Progress::Game& game = Progress::game();
        game.AdsWatchedTotal += 1;
        // The triple replaces the plain payment: 50 coins add 150, not 200.
        game.SetCoins(game.Coins() + 3 * coins);
        MissionsManager::Instance()->IncrementMission(MissionType::WatchAdsAfterLevel, 1);
        close();
    });
}
