#pragma once
#include "engine/core/Singletone.h"
#include "engine/ui/ButtonListeners.h"
#include "hud/MenuPassage.h"
#include "menu/MenuScreens.h"
#include "menu/MenuTransition.h"
#include "menu/MenuTutorialUnits.h"
#include "menu/MenuUpgrades.h"

class Button;
class CanvasGroup;
class Text;

// The hub between battles: the level label and Play, the passage to a battle and back, and
// the time the game was last seen running. The upgrades, the buttons of the other screens, the
// hero tutorial and the fades and camera glides are its parts; its operations hand over to them.
class Menu : public Singletone<Menu>, public MenuPassage {
public:
    CanvasGroup* CanvasMenu = nullptr;
    CanvasGroup* CanvasHUD = nullptr;
    Button* ButtonPlay = nullptr;
    Text* textCurentLevel = nullptr;
    float timeToWriteOffline = 0.0f;
    MenuUpgrades Upgrades{*this};
    MenuScreens Screens;
    MenuTutorialUnits TutorialUnits{*this};
    MenuTransition Transition{*this};

    void Play(bool singlePlayer);
    void ShowMenu(bool show) override;
    void ShowHud(bool show) override;
    // The level label and the upgrade cards.
    void SetupUpgrades();
    void UpgradeUnitsBuy() { Upgrades.Buy(UpgradeKind::Units); }
    void UpgradeSpawnBuy() { Upgrades.Buy(UpgradeKind::Spawn); }
    void UpgradeProfitBuy() { Upgrades.Buy(UpgradeKind::Profit); }
    void UpgradeUnitsVideo() { Upgrades.Video(UpgradeKind::Units); }
    void UpgradeSpawnVideo() { Upgrades.Video(UpgradeKind::Spawn); }
    void UpgradeProfitVideo() { Upgrades.Video(UpgradeKind::Profit); }
    void CheckMissions() { Screens.CheckBadges(); }
    void StartTutorialUnits() { TutorialUnits.Start(); }
    void SetCameraToLevel() { Transition.PlaceAtMap(); }
    void OnButtonPlayClick() { Play(true); }
    void OnButtonShopClick() { MenuScreens::Open(Screens.PanelShop); }
    void OnbuttonSettingsClick() { MenuScreens::Open(Screens.PanelSettings); }
    void OnButtonPortalClick() { Screens.OpenPortal(); }
    void OnButtonUnitsClick() { Screens.OpenHeroes(); }
    void ShowMissions() { MenuScreens::Open(Screens.PanelMissions); }
    void ShowAchievements() { MenuScreens::Open(Screens.PanelAchievements); }
    void OnButtonStartPVPClick() { MenuScreens::Open(Screens.PvpMatchMaking); }
    void OnButtonFriendsClick() { MenuScreens::Open(Screens.PanelFriends); }
    void OnButtonPVPLeaderboardClick() { MenuScreens::Open(Screens.PVPLeaderboard); }
    void OnButtonUserInfoClick() { MenuScreens::Open(Screens.PanelUserInfo); }

    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void Update() override;
    void References(ReferenceVisitor& v) override;

private:
    ButtonListeners listeners{this};
};
