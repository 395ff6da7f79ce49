#include "menu/Menu.h"

#include "battle/GameplayManager.h"
#include "common/DateTime.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "leaderboard/Leaderboard.h"
#include "menu/ProgressionManager.h"
#include "missions/MissionsManager.h"
#include "missions/UIPanelAchievements.h"
#include "missions/UIPanelDailyMissions.h"
#include "progress/Progress.h"
#include "progress/ProgressBase.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"

#include <algorithm>
#include <string>

namespace {

// The current map's whole-map camera and its current level's camera, when the world has both.
struct CameraPair {
    const Camera* big = nullptr;
    const Camera* small = nullptr;
};

CameraPair CurrentCameras()
{
    const MapsManager* maps = MapsManager::Instance();
    const int map = GameplayManager::CurentLevelMap();
    CameraPair pair;
    if (map < static_cast<int>(maps->Maps.size()) && maps->Maps[map])
        pair.big = maps->Maps[map]->CameraMap;
    if (const LevelSettings* level = maps->Level(map, GameplayManager::CurrentMapLevelIndex()))
        pair.small = level->CameraForLevel;
    return pair;
}

void PlaceView(const Camera& from, const Camera& to, float t)
{
    Camera* view = GameplayManager::Instance()->GameCamera;
    if (!view)
        return;
    // Lerp clamps: the last step of a timed action may pass 1.
    view->transform().localPosition = MathUtil::Lerp(from.transform().position(), to.transform().position(), t);
    view->orthographicSize = MathUtil::Lerp(from.orthographicSize, to.orthographicSize, t);
}

}

bool Menu::IsFunnelLevel(int level)
{
    const int number = level + 1;
    return number < FunnelEveryLevelBelow || number % FunnelLevelStep == 0;
}

void Menu::Awake() { MissionsManager::Instance()->SubmitMission(MissionType::EnterGame, 1); }

void Menu::OnEnable()
{
    if (CanvasMenu)
        CanvasMenu->gameObject->SetActive(true);
    if (ButtonPlay)
        ButtonPlay->interactable = true;
    listeners.Add(ButtonUpgradeUnitsBuy, [this] { UpgradeUnitsBuy(); });
    listeners.Add(ButtonUpgradeSpawnBuy, [this] { UpgradeSpawnBuy(); });
    listeners.Add(ButtonUpgradeProfitBuy, [this] { UpgradeProfitBuy(); });
    listeners.Add(ButtonUpgradeUnitsVideo, [this] { UpgradeUnitsVideo(); });
    listeners.Add(ButtonUpgradeSpawnVideo, [this] { UpgradeSpawnVideo(); });
    listeners.Add(ButtonUpgradeProfitVideo, [this] { UpgradeProfitVideo(); });
    listeners.Add(ButtonPlay, [this] { OnButtonPlayClick(); });
    listeners.Add(ButtonShop, [this] { OnButtonShopClick(); });
    listeners.Add(ButtonUnits, [this] { OnButtonUnitsClick(); });
    listeners.Add(buttonSettings, [this] { OnbuttonSettingsClick(); });
    listeners.Add(ButtonPortal, [this] { OnButtonPortalClick(); });
    listeners.Add(ButtonPVPLeaderboard, [this] { OnButtonPVPLeaderboardClick(); });
    listeners.Add(ButtonStartPVP, [this] { OnButtonStartPVPClick(); });
    listeners.Add(ButtonUserInfo, [this] { OnButtonUserInfoClick(); });
    SetupUpgrades();
    Analytics::LogFunnel("Menu_Loaded");
    listeners.Add(ButtonMissions, [this] { ShowMissions(); });
    listeners.Add(ButtonAchievements, [this] { ShowAchievements(); });
    UIPanelDailyMissions::GenerateMissions();
    Leaderboard::Instance();
    SetCameraToLevel();
}

void Menu::OnDisable() { listeners.RemoveAll(); }

void Menu::Update()
{
    timeToWriteOffline += Time::deltaTime();
    if (timeToWriteOffline > OfflineStampSeconds) {
        timeToWriteOffline = 0.0f;
        Progress::game().timeLastGame = DateTime::Now();
    }
    SetupUpgrades();
    CheckMissions();
}

void Menu::CheckMissions()
{
    // Nothing can be collected before missions and achievements open.
    const bool open = Progress::game().CurrentLevel > 1;
    if (ObjMissionDone)
        ObjMissionDone->SetActive(open && MissionsManager::IsAnythingCompleted());
    if (ObjAchievementDone)
        ObjAchievementDone->SetActive(open && UIPanelAchievements::CheckAnyAchievementCompletion());
}

void Menu::SetupUpgrades()
{
    if (textCurentLevel)
        textCurentLevel->text = "Level " + std::to_string(Progress::game().CurrentLevel + 1);
}

void Menu::Play(bool singlePlayer)
{
    StopAllRoutines();
    if (CanvasHUD)
        CanvasHUD->gameObject->SetActive(false);
    if (ButtonPlay)
        ButtonPlay->interactable = false;
    if (singlePlayer && IsFunnelLevel(Progress::game().CurrentLevel))
        Analytics::LogFunnel("Level_" + std::to_string(Progress::game().CurrentLevel + 1));
    GameplayManager::Instance()->Init(singlePlayer);
    ShowMenu(false);
    ShowHud(true);
    // A PvP match keeps the view its level set up.
    if (singlePlayer)
        MoveCamera(true);
}

void Menu::ShowMenu(bool show)
{
    if (show) {
        ProgressBase<Progress>::Save();
        GameplayManager::Instance()->DisableLight();
        ProgressionManager::Instance()->Setup();
        UIPanelDailyMissions::GenerateMissions();
        if (Progress::game().CurrentLevel > TutorialUnitsFromLevel && !Progress::game().TutorialUnitsDone)
            StartTutorialUnits();
    }
    // A new fade replaces one still under way, which would otherwise finish after it and hide
    // a menu that is being shown.
    StopRoutine(menuFade);
    menuFade = StartRoutine(Fade(CanvasMenu, show));
    if (show)
        MoveCamera(false);
}

void Menu::ShowHud(bool show)
{
    StopRoutine(hudFade);
    hudFade = StartRoutine(Fade(CanvasHUD, show));
}

Routine Menu::Fade(CanvasGroup* canvas, bool show)
{
    if (!canvas)
        co_return;
    const float from = show ? 0.0f : 1.0f;
    const float to = show ? 1.0f : 0.0f;
    if (show)
        canvas->gameObject->SetActive(true);
    canvas->alpha = from;
    float elapsed = 0.0f;
    while (elapsed <= FadeSeconds) {
        elapsed += Time::deltaTime();
        canvas->alpha = MathUtil::Lerp(from, to, std::min(elapsed / FadeSeconds, 1.0f));
        co_await NextFrame{};
    }
    if (!show)
        canvas->gameObject->SetActive(false);
    // Play stays locked until the battle screen is fully in.
    if (show && canvas == CanvasHUD && ButtonPlay)
        ButtonPlay->interactable = true;
}

void Menu::MoveCamera(bool toLevel)
{
    const CameraPair cameras = CurrentCameras();
    if (!cameras.big || !cameras.small)
        return;
    const Camera& from = toLevel ? *cameras.big : *cameras.small;
    const Camera& to = toLevel ? *cameras.small : *cameras.big;
    StopRoutine(cameraMove);
    cameraMove = StaticUtilities::TimedAction(this, CameraMoveSeconds,
                                              [&from, &to](float t) { PlaceView(from, to, t); }, {}, {});
}

void Menu::SetCameraToLevel()
{
    const CameraPair cameras = CurrentCameras();
    if (cameras.big)
        PlaceView(*cameras.big, *cameras.big, 1.0f);
}

void Menu::UpgradeUnitsBuy() { UpgradeBuy(&Menu::UpgradeUnitsVideo); }

void Menu::UpgradeSpawnBuy() { UpgradeBuy(&Menu::UpgradeSpawnVideo); }

void Menu::UpgradeProfitBuy() { UpgradeBuy(&Menu::UpgradeProfitVideo); }

void Menu::UpgradeUnitsVideo() { UpgradeVideo(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_UNITS); }

void Menu::UpgradeSpawnVideo() { UpgradeVideo(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_SPAWN); }

void Menu::UpgradeProfitVideo() { UpgradeVideo(GameplayManager::CAN_WATCH_VIDEO_UPGRADE_PROFIT); }

void Menu::UpgradeBuy(void (Menu::*video)())
{
    Progress::Game& game = Progress::game();
    if (game.Coins() < UpgradePrice) {
        (this->*video)();
        return;
    }
    game.SetCoins(game.Coins() - UpgradePrice);
    CountUpgrade();
}

void Menu::UpgradeVideo(bool& canWatch)
{
    if (!canWatch)
        return;
    AdsManager::Instance()->ShowRewarded([this, &canWatch](bool watched) {
        if (!watched)
            return;
        canWatch = false;
        CountUpgrade();
    });
}

void Menu::CountUpgrade()
{
    MissionsManager::Instance()->IncrementMission(MissionType::PurchaseUpgrades, 1);
    SetupUpgrades();
}

void Menu::Open(UIPanel* panel)
{
    if (panel)
        panel->Show();
}

void Menu::OnButtonShopClick() { Open(PanelShop); }

void Menu::OnButtonPortalClick()
{
    Open(PanelCharacters);
    Open(PanelPortal);
}

void Menu::OnButtonUnitsClick()
{
    Open(PanelCharacters);
    if (ObjColorsActive)
        ObjColorsActive->SetActive(false);
    if (ObjUnitsActive)
        ObjUnitsActive->SetActive(true);
    if (PanelPortal)
        PanelPortal->Hide();
}

void Menu::ShowMissions() { Open(PanelMissions); }

void Menu::ShowAchievements() { Open(PanelAchievements); }

void Menu::StartTutorialUnits()
{
    // The tutorial walks through the portal and heroes screens; without them it waits for them.
    if (!PanelUnitsAvailable || !PanelPortal || !PanelCharacters || !ObjCards)
        return;
    StartRoutine(TutorialUnitsCoroutine());
}

Routine Menu::TutorialUnitsCoroutine()
{
    auto show = [](GameObject* object, bool visible) {
        if (object)
            object->SetActive(visible);
    };
    PanelUnitsAvailable->SetActive(true);
    co_await Until{[this] { return !PanelUnitsAvailable->activeSelf(); }};
    SetInteractable(ButtonsToDisableMenuTutorialUnits, false);
    show(ObjTutorialArrowPortal, true);
    co_await Until{[this] { return PanelPortal->IsShown(); }};
    show(ObjTutorialArrowPortal, false);
    show(ObjTutorialArrowPortalSelectCard, true);
    co_await Until{[this] { return ObjCards->activeInHierarchy(); }};
    SetInteractable(ButtonsToDisableMenuTutorialUnits, true);
    show(ObjTutorialArrowPortalSelectCard, false);
    co_await Until{[this] { return !PanelCharacters->IsShown(); }};
    SetInteractable(ButtonsToDisableMenuTutorialUnits2, false);
    show(ObjTutorialArrowUnits, true);
    co_await Until{[this] { return PanelCharacters->IsShown(); }};
    show(ObjTutorialArrowUnits, false);
    SetInteractable(ButtonsToDisableMenuTutorialUnits2, true);
    ProgressionManager::Instance()->Setup();
    Progress::game().TutorialUnitsDone = true;
}

void Menu::SetInteractable(const std::vector<Button*>& buttons, bool interactable)
{
    for (Button* button : buttons)
        button->interactable = interactable;
}

void Menu::OnbuttonSettingsClick() { Open(PanelSettings); }

void Menu::OnButtonStartPVPClick() { Open(PvpMatchMaking); }

void Menu::OnButtonPVPLeaderboardClick() { Open(PVPLeaderboard); }

void Menu::OnButtonUserInfoClick() { Open(PanelUserInfo); }
