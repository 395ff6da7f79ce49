#pragma once
#include "engine/core/Singletone.h"
#include "engine/ui/ButtonListeners.h"
#include "hud/MenuPassage.h"

#include <vector>

class Button;
class CanvasGroup;
class GameObject;
class Text;
class UIPanel;

// The hub between battles: the level label and Play, the three upgrades, the buttons of the
// other screens, and the passage to a battle and back (canvas fades, camera glides between the
// world map and the level). It keeps the time the game was last seen running.
class Menu : public Singletone<Menu>, public MenuPassage {
public:
    static constexpr int UpgradePrice = 50;
    static constexpr float FadeSeconds = 1.0f;
    static constexpr float CameraMoveSeconds = 0.5f;
    static constexpr float OfflineStampSeconds = 5.0f;
    // Every level of the first stretch is reported to the funnel, then every fifth.
    static constexpr int FunnelEveryLevelBelow = 15;
    static constexpr int FunnelLevelStep = 5;
    // The hero tutorial waits until the heroes open, after the third level won.
    static constexpr int TutorialUnitsFromLevel = 2;

    CanvasGroup* CanvasMenu = nullptr;
    CanvasGroup* CanvasHUD = nullptr;
    Button* ButtonPlay = nullptr;
    Button* ButtonShop = nullptr;
    Button* ButtonUnits = nullptr;
    Button* buttonSettings = nullptr;
    Button* ButtonPortal = nullptr;
    Button* ButtonMissions = nullptr;
    Button* ButtonAchievements = nullptr;
    Button* ButtonStartPVP = nullptr;
    Button* ButtonPVPLeaderboard = nullptr;
    Button* ButtonUserInfo = nullptr;
    Button* ButtonUpgradeUnitsBuy = nullptr;
    Button* ButtonUpgradeSpawnBuy = nullptr;
    Button* ButtonUpgradeProfitBuy = nullptr;
    Button* ButtonUpgradeUnitsVideo = nullptr;
    Button* ButtonUpgradeSpawnVideo = nullptr;
    Button* ButtonUpgradeProfitVideo = nullptr;
    // Panels of other screens, opened through their common base.
    UIPanel* PanelCharacters = nullptr;
    UIPanel* PanelPortal = nullptr;
    UIPanel* PanelShop = nullptr;
    UIPanel* PanelSettings = nullptr;
    UIPanel* PanelMissions = nullptr;
    UIPanel* PanelAchievements = nullptr;
    UIPanel* PvpMatchMaking = nullptr;
    UIPanel* PVPLeaderboard = nullptr;
    UIPanel* PanelUserInfo = nullptr;
    Text* textCurentLevel = nullptr;
    GameObject* ObjMissionDone = nullptr;
    GameObject* ObjAchievementDone = nullptr;
    // The hero tutorial's notice, pointer arrows and the buttons it locks meanwhile.
    GameObject* PanelUnitsAvailable = nullptr;
    GameObject* ObjTutorialArrowPortal = nullptr;
    GameObject* ObjTutorialArrowPortalSelectCard = nullptr;
    GameObject* ObjTutorialArrowUnits = nullptr;
    std::vector<Button*> ButtonsToDisableMenuTutorialUnits;
    std::vector<Button*> ButtonsToDisableMenuTutorialUnits2;
    // Views inside the heroes and portal panels (colours, heroes, the portal's cards), set by
    // the scene together with those panels.
    GameObject* ObjColorsActive = nullptr;
    GameObject* ObjUnitsActive = nullptr;
    GameObject* ObjCards = nullptr;
    float timeToWriteOffline = 0.0f;

    // Whether starting this campaign level (0-based) is a funnel step.
    static bool IsFunnelLevel(int level);

    void Play(bool singlePlayer);
    void ShowMenu(bool show) override;
    void ShowHud(bool show) override;
    void SetupUpgrades();
    void UpgradeUnitsBuy();
    void UpgradeSpawnBuy();
    void UpgradeProfitBuy();
    void UpgradeUnitsVideo();
    void UpgradeSpawnVideo();
    void UpgradeProfitVideo();
    void CheckMissions();
    void StartTutorialUnits();
    void SetCameraToLevel();
    void OnButtonPlayClick() { Play(true); }
    void OnButtonShopClick();
    void OnbuttonSettingsClick();
    void OnButtonPortalClick();
    void OnButtonUnitsClick();
    void ShowMissions();
    void ShowAchievements();
    void OnButtonStartPVPClick();
    void OnButtonPVPLeaderboardClick();
    void OnButtonUserInfoClick();

    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void Update() override;

private:
    // The coin price of an upgrade, or its video when the coins do not reach.
    void UpgradeBuy(void (Menu::*video)());
    // A video upgrade, once per battle: its flag is cleared when the video is watched.
    void UpgradeVideo(bool& canWatch);
    void CountUpgrade();
    Routine TutorialUnitsCoroutine();
    static void SetInteractable(const std::vector<Button*>& buttons, bool interactable);
    // Fades a canvas in (activating it first) or out (deactivating it at the end) over a second.
    Routine Fade(CanvasGroup* canvas, bool show);
    // Glides the view between the current map's camera and its current level's camera.
    void MoveCamera(bool toLevel);
    static void Open(UIPanel* panel);

    ButtonListeners listeners{this};
    RoutineHandle menuFade;
    RoutineHandle hudFade;
    RoutineHandle cameraMove;
};
