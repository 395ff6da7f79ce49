#include "hud/UIPanelLevelLost.h"

#include "hud/HUD.h"

void UIPanelLevelLost::Show(int /*reward*/) { UIPanel::Show(); }

void UIPanelLevelLost::OnEnable() { listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); }); }

void UIPanelLevelLost::OnDisable() { listeners.RemoveAll(); }

void UIPanelLevelLost::OnButtonCloseClick()
{
    HUD::Instance()->Close();
    Hide();
}
