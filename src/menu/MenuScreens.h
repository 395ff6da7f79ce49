#pragma once

class Button;
class ButtonListeners;
class GameObject;
class Menu;
class ReferenceVisitor;
class UIPanel;

// The menu's buttons of the other screens and the panels they open: heroes, portal, shop,
// settings, daily missions, achievements, PvP matchmaking, games with friends, the league table
// and the profile,
// with the ready badges of missions and achievements.
class MenuScreens {
public:
    Button* ButtonShop = nullptr;
    Button* ButtonUnits = nullptr;
    Button* buttonSettings = nullptr;
    Button* ButtonPortal = nullptr;
    Button* ButtonMissions = nullptr;
    Button* ButtonAchievements = nullptr;
    Button* ButtonStartPVP = nullptr;
    Button* ButtonPVPLeaderboard = nullptr;
    Button* ButtonUserInfo = nullptr;
    Button* ButtonFriends = nullptr;
    UIPanel* PanelCharacters = nullptr;
    UIPanel* PanelPortal = nullptr;
    UIPanel* PanelShop = nullptr;
    UIPanel* PanelSettings = nullptr;
    UIPanel* PanelMissions = nullptr;
    UIPanel* PanelAchievements = nullptr;
    UIPanel* PvpMatchMaking = nullptr;
    UIPanel* PVPLeaderboard = nullptr;
    UIPanel* PanelUserInfo = nullptr;
    UIPanel* PanelFriends = nullptr;
    // The heroes panel's colours and heroes views.
    GameObject* ObjColorsActive = nullptr;
    GameObject* ObjUnitsActive = nullptr;
    GameObject* ObjMissionDone = nullptr;
    GameObject* ObjAchievementDone = nullptr;

    // Each button calls the menu's handler of its screen.
    void Wire(ButtonListeners& listeners, Menu& menu);
    static void Open(UIPanel* panel);
    // The heroes panel on its heroes view, without the portal over it.
    void OpenHeroes();
    // The heroes panel with the portal over it.
    void OpenPortal();
    // The ready badges, once missions and achievements are open.
    void CheckBadges();
    void References(ReferenceVisitor& v);
};
