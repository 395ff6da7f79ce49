/*
 * Runs the victory panel from the rating gain to the payout. Show applies the win and stores the
 * coins, OnEnable resets the wheel's state, and the end of each spin decides which buttons appear.
 * The coins are paid only through Collect or x3, and both lead to Close.
 */
#include "pvp/UIPanelLevelCompletePVP.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "pvp/PVPRating.h"
#include "pvp/WinCoinsPayout.h"
#include "services/AdsManager.h"
#include "ui/RandomRewardScroller.h"

#include <string>

void UIPanelLevelCompletePVP::Show(int reward)
{
    const int gain = PVPRating::ApplyWin();
    if (TextWinScore)
        TextWinScore->text = std::string(1, '+').append(std::to_string(gain));
    rewardCoins = reward;
    if (TextCoins)
        TextCoins->text = std::to_string(rewardCoins);
    // Named with its class because this override hides the base version; a plain call would not
    // reach it.
    UIPanel::Show();
}

void UIPanelLevelCompletePVP::OnEnable()
{
    listeners.Add(ButtonSpin, [this] { OnButtonSpinClick(); });
    listeners.Add(ButtonSpinAgain, [this] { OnButtonSpinAgainClick(); });
    listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); });
    listeners.Add(ButtonCloseNext, [this] { OnButtonCloseClick(); });
    listeners.Add(ButtonX3, [this] { OnButtonX3Click(); });
    if (RewardScroller)
        spinEndToken = RewardScroller->OnEndAct.Add([this] { OnSpinEnded(); });
    // The state of the last match is cleared here, so the panel can be shown again with its free
    // spin.
    scrollID = 0;
    second_spin = false;
    SetShown(ButtonSpin, true);
    for (Button* button : {ButtonSpinAgain, ButtonClose, ButtonCloseNext, ButtonX3})
        SetShown(button, false);
}

void UIPanelLevelCompletePVP::OnDisable()
{
    listeners.RemoveAll();
    // The wheel's event would otherwise keep a callback into this panel and gain one more at the
    // next showing.
    if (RewardScroller && spinEndToken)
        RewardScroller->OnEndAct.Remove(*spinEndToken);
    spinEndToken.reset();
}

void UIPanelLevelCompletePVP::OnButtonSpinClick() { StartSpin(); }

void UIPanelLevelCompletePVP::StartSpin()
{
    // Hiding the buttons keeps a second spin or a payout from starting while the wheel turns.
    for (Button* button : {ButtonSpin, ButtonSpinAgain, ButtonClose, ButtonX3})
        SetShown(button, false);
    if (RewardScroller)
        RewardScroller->Spin();
}

void UIPanelLevelCompletePVP::OnSpinEnded()
{
    scrollID += 1;
    // The first spin offers another at once and the ways out two seconds later; after the second,
    // both ways out come immediately.
    if (scrollID == 1) {
        SetShown(ButtonSpinAgain, true);
        StartRoutine(OfferClose());
    } else {
        SetShown(ButtonCloseNext, true);
        SetShown(ButtonX3, true);
    }
}

Routine UIPanelLevelCompletePVP::OfferClose()
{
    co_await Seconds{CloseOfferSeconds};
    // A second spin may start during the wait; stopping here keeps Collect and x3 from appearing
    // while it turns.
    if (second_spin)
        co_return;
    SetShown(ButtonClose, true);
    SetShown(ButtonX3, true);
}

void UIPanelLevelCompletePVP::OnButtonSpinAgainClick()
{
    AdsManager::Instance()->ShowRewarded([this](bool watched) {
        // An unfinished video changes nothing, so the player can try again or collect.
        if (!watched)
            return;
        Progress::game().AdsWatchedTotal += 1;
        second_spin = true;
        StartSpin();
    });
}

void UIPanelLevelCompletePVP::OnButtonCloseClick()
{
    WinCoinsPayout::Pay(rewardCoins, [this] { Close(); });
}

void UIPanelLevelCompletePVP::OnButtonX3Click()
{
    WinCoinsPayout::PayTripleForVideo(rewardCoins, [this] { Close(); });
}

void UIPanelLevelCompletePVP::Close()
{
    Hide();
    AdsManager::Instance()->TryToShowInterstitial();
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (CloseBattle)
        CloseBattle();
}
