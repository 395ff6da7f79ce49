/*
 * Wires three buttons: the shop button hides this pop-up before opening the shop, the video button
 * pays coins once the advert reports success, and the close button only hides it. The coins are in
 * the record before OnUsedOneFreeUpgrade runs, so its receiver finds the new balance.
 */
#include "shop/UIPanelNotEnoughMoney.h"

#include "progress/Progress.h"
#include "services/AdsManager.h"

void UIPanelNotEnoughMoney::OnEnable()
{
    listeners.Add(ButtonShop, [this] { OnButtonShopClick(); });
    listeners.Add(ButtonMoneyAds, [this] { OnButtonMoneyAdsClick(); });
    listeners.Add(ButtonClose, [this] { Hide(); });
}

void UIPanelNotEnoughMoney::OnButtonShopClick()
{
    Hide();
    if (ObjShop)
        ObjShop->Show();
}

void UIPanelNotEnoughMoney::OnButtonMoneyAdsClick()
{
    AdsManager::Instance()->ShowRewarded([this](bool ok) {
        if (!ok)
            return;
        Progress::Game& game = Progress::game();
        game.AdsWatchedTotal += 1;
        game.SetCoins(game.Coins() + VideoCoins);
        Hide();
        if (OnUsedOneFreeUpgrade)
            OnUsedOneFreeUpgrade();
    });
}
