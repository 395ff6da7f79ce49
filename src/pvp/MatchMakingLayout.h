#pragma once

class GameObject;
class PVPMatchMakingPanel;
class PVPNoInternet;

// The matchmaking panel "PanelMatchMaking" (four player cards "Card0".."Card3", the player's
// first) and the no-internet notice "PanelNoInternet" with its "ButtonClose", built hidden.
namespace MatchMakingLayout {

PVPMatchMakingPanel* Build(GameObject* canvas);
PVPNoInternet* BuildNoInternet(GameObject* canvas);

}
