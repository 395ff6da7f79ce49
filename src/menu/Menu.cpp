#include "menu/Menu.h"

#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "menu/ProgressionManager.h"
#include "progress/DateTime.h"
#include "progress/Progress.h"
#include "progress/ProgressBase.h"
#include "progress/StaticUtilities.h"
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

void Menu::OnEnable()
{
    if (CanvasMenu)
        CanvasMenu->gameObject->SetActive(true);
    if (ButtonPlay)
        ButtonPlay->interactable = true;
    listeners.Add(ButtonUpgradeUnitsBuy, [this] { UpgradeUnitsBuy(); });
    listeners.Add(ButtonUpgradeSpawnBuy, [this] { UpgradeSpawnBuy(); });
    listeners.Add(ButtonUpgradeProfitBuy, [this] { UpgradeProfitBuy(); });
    listeners.Add(ButtonPlay, [this] { OnButtonPlayClick(); });
    listeners.Add(ButtonShop, [this] { OnButtonShopClick(); });
    listeners.Add(buttonSettings, [this] { OnbuttonSettingsClick(); });
    listeners.Add(ButtonPVPLeaderboard, [this] { OnButtonPVPLeaderboardClick(); });
    listeners.Add(ButtonStartPVP, [this] { OnButtonStartPVPClick(); });
    listeners.Add(ButtonUserInfo, [this] { OnButtonUserInfoClick(); });
    SetupUpgrades();
    Analytics::LogFunnel("Menu_Loaded");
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
    if (singlePlayer)
        MoveCamera(true);
    else
        StartRoutine(WaitFrame());
}

Routine Menu::WaitFrame() { co_await NextFrame{}; }

void Menu::ShowMenu(bool show)
{
    if (show) {
        ProgressBase<Progress>::Save();
        GameplayManager::Instance()->DisableLight();
        ProgressionManager::Instance()->Setup();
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
    cameraMove = StaticUtilities::TimedAction(
        this, CameraMoveSeconds, [&from, &to](float t) { PlaceView(from, to, t); }, {}, {});
}

void Menu::SetCameraToLevel()
{
    const CameraPair cameras = CurrentCameras();
    if (cameras.big)
        PlaceView(*cameras.big, *cameras.big, 1.0f);
}

void Menu::UpgradeUnitsBuy() { UpgradeBuy(); }

void Menu::UpgradeSpawnBuy() { UpgradeBuy(); }

void Menu::UpgradeProfitBuy() { UpgradeBuy(); }

void Menu::UpgradeBuy()
{
    Progress::Game& game = Progress::game();
    if (game.Coins() < UpgradePrice)
        return;
    game.SetCoins(game.Coins() - UpgradePrice);
    SetupUpgrades();
}

void Menu::Open(UIPanel* panel)
{
    if (panel)
        panel->Show();
}

void Menu::OnButtonShopClick() { Open(PanelShop); }

void Menu::OnbuttonSettingsClick() { Open(PanelSettings); }

void Menu::OnButtonStartPVPClick() { Open(PvpMatchMaking); }

void Menu::OnButtonPVPLeaderboardClick() { Open(PVPLeaderboard); }

void Menu::OnButtonUserInfoClick() { Open(PanelUserInfo); }
