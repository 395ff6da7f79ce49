/*
 * Leads from the menu's screen buttons to their panels. A click calls a Menu handler, which comes
 * back here to open one panel, or to OpenHeroes or OpenPortal, which share PanelCharacters and
 * differ in what they leave over it. Menu also calls CheckBadges every frame to keep the ready
 * dots current.
 */
#include "menu/MenuScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"
#include "menu/Menu.h"
#include "missions/MissionsManager.h"
#include "missions/UIPanelAchievements.h"
#include "progress/Progress.h"

#include <utility>

void MenuScreens::Wire(ButtonListeners& listeners, Menu& menu)
{
    // The table copies the button pointers as they are now, so they must be set before the menu is
    // enabled.
    const std::pair<Button*, void (Menu::*)()> table[] = {
        {ButtonShop, &Menu::OnButtonShopClick},
        {ButtonUnits, &Menu::OnButtonUnitsClick},
        {buttonSettings, &Menu::OnbuttonSettingsClick},
        {ButtonPortal, &Menu::OnButtonPortalClick},
        {ButtonPVPLeaderboard, &Menu::OnButtonPVPLeaderboardClick},
        {ButtonStartPVP, &Menu::OnButtonStartPVPClick},
        {ButtonFriends, &Menu::OnButtonFriendsClick},
        {ButtonUserInfo, &Menu::OnButtonUserInfoClick},
        {ButtonMissions, &Menu::ShowMissions},
        {ButtonAchievements, &Menu::ShowAchievements},
    };
    // The handler is captured by value because the table is gone by the time of a click; the menu
    // is held by reference and must outlive the listeners.
    for (const auto& [button, handler] : table)
        listeners.Add(button, [&menu, handler] { (menu.*handler)(); });
}

void MenuScreens::Open(UIPanel* panel)
{
    // A panel that was never set makes the click do nothing.
    if (panel)
        panel->Show();
}

void MenuScreens::OpenHeroes()
{
    Open(PanelCharacters);
    if (ObjColorsActive)
        ObjColorsActive->SetActive(false);
    if (ObjUnitsActive)
        ObjUnitsActive->SetActive(true);
    // The portal may still be open from OpenPortal and would cover the heroes.
    if (PanelPortal)
        PanelPortal->Hide();
}

void MenuScreens::OpenPortal()
{
    // Unlike OpenHeroes, this does not choose between the colours and heroes views.
    Open(PanelCharacters);
    Open(PanelPortal);
}

void MenuScreens::CheckBadges()
{
    // Nothing can be collected before missions and achievements open.
    const bool open = Progress::game().CurrentLevel > 1;
    // With CurrentLevel 1, labelled "Level 2", both dots stay off and the completion checks are
    // not run; from 2 on the checks decide.
    if (ObjMissionDone)
        ObjMissionDone->SetActive(open && MissionsManager::IsAnythingCompleted());
    if (ObjAchievementDone)
        ObjAchievementDone->SetActive(open && UIPanelAchievements::CheckAnyAchievementCompletion());
}

void MenuScreens::References(ReferenceVisitor& v)
{
    v.Ref("ButtonShop", ButtonShop);
    v.Ref("ButtonUnits", ButtonUnits);
    v.Ref("buttonSettings", buttonSettings);
    v.Ref("ButtonPortal", ButtonPortal);
    v.Ref("ButtonMissions", ButtonMissions);
    v.Ref("ButtonAchievements", ButtonAchievements);
    v.Ref("ButtonStartPVP", ButtonStartPVP);
    v.Ref("ButtonFriends", ButtonFriends);
    v.Ref("ButtonPVPLeaderboard", ButtonPVPLeaderboard);
    v.Ref("ButtonUserInfo", ButtonUserInfo);
    v.Ref("PanelCharacters", PanelCharacters);
    v.Ref("PanelPortal", PanelPortal);
    v.Ref("PanelShop", PanelShop);
    v.Ref("PanelSettings", PanelSettings);
    v.Ref("PanelMissions", PanelMissions);
    v.Ref("PanelAchievements", PanelAchievements);
    v.Ref("PanelFriends", PanelFriends);
    v.Ref("PvpMatchMaking", PvpMatchMaking);
    v.Ref("PVPLeaderboard", PVPLeaderboard);
    v.Ref("PanelUserInfo", PanelUserInfo);
    v.Ref("ObjColorsActive", ObjColorsActive);
    v.Ref("ObjUnitsActive", ObjUnitsActive);
    v.Ref("ObjMissionDone", ObjMissionDone);
    v.Ref("ObjAchievementDone", ObjAchievementDone);
}
