/*
 * Turns a retreat into a rating loss, normal game speed and an exit from the battle, in that
 * order, with the advert asked for last.
 */
#include "pvp/PanelPVPRetreat.h"

#include "engine/core/Time.h"
#include "pvp/PVPRating.h"
#include "services/AdsManager.h"

void PanelPVPRetreat::OnEnable()
{
    listeners.Add(ButtonRetreat, [this] { OnButtonRetreatClick(); });
    listeners.Add(ButtonContinue, [this] { OnButtonContinueClick(); });
}

void PanelPVPRetreat::OnButtonRetreatClick()
{
    PVPRating::ApplyLoss();
    Hide();
    Time::SetTimeScale(1.0f);
    if (CloseBattle)
        CloseBattle();
    AdsManager::Instance()->TryToShowInterstitial();
}
