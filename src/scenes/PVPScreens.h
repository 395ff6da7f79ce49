#pragma once

class GameplayManager;
class HUD;
class Menu;
class PVPManager;

// The PvP screens of the main scene: matchmaking, the league table, the profile and the
// no-internet notice on the menu's canvas, the result and retreat panels on the HUD's; the
// flags and badges of the roster; and the calls that go upwards (Menu.Play, HUD.Close).
namespace PVPScreens {

void Build(Menu& menu, HUD& hud, GameplayManager& gameplay, PVPManager& roster);

}
