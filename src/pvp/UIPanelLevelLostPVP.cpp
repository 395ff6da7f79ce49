/*
 * Charges the rating loss as the panel shows and sends both buttons through the same exit; a
 * restart leaves the battle first and then opens the match search.
 */
#include "pvp/UIPanelLevelLostPVP.h"

#include "pvp/PVPRating.h"

void UIPanelLevelLostPVP::Show(int)
{
    UIPanel::Show();
    PVPRating::ApplyLoss();
}

void UIPanelLevelLostPVP::OnEnable()
{
    listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); });
    listeners.Add(ButtonRestart, [this] { OnButtonRestartClick(); });
}

void UIPanelLevelLostPVP::OnButtonCloseClick()
{
    if (CloseBattle)
        CloseBattle();
    Hide();
}

void UIPanelLevelLostPVP::OnButtonRestartClick()
{
    OnButtonCloseClick();
    if (PanelMatchMaking)
        PanelMatchMaking->Show();
}
