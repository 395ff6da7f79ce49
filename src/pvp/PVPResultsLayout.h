#pragma once

class GameObject;
class PanelPVPRetreat;
class TextCurrency;
class UIPanelLevelCompletePVP;
class UIPanelLevelLostPVP;

// The PvP result panels of the battle screen, built hidden: "PanelLevelCompletePVP" (rating gain,
// coins, the reward wheel, the battle's report and the buttons, with balances of its own for the
// wheel's rewards to fly to), "PanelLosePVP" and the retreat question "PanelPVPRetreat".
namespace PVPResultsLayout {

UIPanelLevelCompletePVP* BuildVictory(GameObject* canvas);
UIPanelLevelLostPVP* BuildDefeat(GameObject* canvas);
PanelPVPRetreat* BuildRetreat(GameObject* canvas);

}
