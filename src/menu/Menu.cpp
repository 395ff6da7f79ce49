/*
 * Drives the hub from the engine's callbacks and carries the player into a battle and back.
 * Enabling wires the buttons through one listener list, which disabling empties. Each frame then
 * redraws the level label, upgrade cards and badges from the current state, so a purchase needs no
 * separate refresh. Play hides the menu and shows the HUD around the battle's start;
 * ShowMenu(true) is the way back, which saves progress and unlocks Play.
 */
#include "menu/Menu.h"

#include "battle/GameplayManager.h"
#include "common/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "leaderboard/Leaderboard.h"
#include "menu/ProgressionManager.h"
#include "missions/MissionsManager.h"
#include "missions/UIPanelDailyMissions.h"
#include "progress/Progress.h"
#include "progress/ProgressBase.h"
#include "services/Analytics.h"

#include <string>

namespace {

// How often the menu stamps the time the game was last seen running.
constexpr float OfflineStampSeconds = 5.0f;

}

void Menu::Awake() { MissionsManager::Instance()->SubmitMission(MissionType::EnterGame, 1); }

void Menu::OnEnable()
{
    if (CanvasMenu)
        CanvasMenu->gameObject->SetActive(true);
    if (ButtonPlay)
        ButtonPlay->interactable = true;
    Upgrades.Wire(listeners);
    listeners.Add(ButtonPlay, [this] { OnButtonPlayClick(); });
    Screens.Wire(listeners, *this);
    SetupUpgrades();
    Analytics::LogFunnel("Menu_Loaded");
    UIPanelDailyMissions::GenerateMissions();
    Leaderboard::Instance();
    SetCameraToLevel();
}

// OnEnable wires afresh at each activation, so the old listeners have to go first.
void Menu::OnDisable() { listeners.RemoveAll(); }

void Menu::Update()
{
    timeToWriteOffline += Time::deltaTime();
    // The stamp changes Progress in memory only; in this class the save comes in ShowMenu(true).
    if (timeToWriteOffline > OfflineStampSeconds) {
        timeToWriteOffline = 0.0f;
        Progress::game().timeLastGame = DateTime::Now();
    }
    SetupUpgrades();
    CheckMissions();
}

void Menu::SetupUpgrades()
{
    // CurrentLevel counts from zero: 0 reads "Level 1".
    if (textCurentLevel)
        textCurentLevel->text = "Level " + std::to_string(Progress::game().CurrentLevel + 1);
    Upgrades.Refresh();
}

void Menu::Play(bool singlePlayer)
{
    // Has to precede the fades and the camera move below, or it would also stop routines they
    // start on this menu.
    StopAllRoutines();
    TutorialUnits.Clear();
    if (CanvasHUD)
        CanvasHUD->gameObject->SetActive(false);
    if (ButtonPlay)
        ButtonPlay->interactable = false;
    if (singlePlayer && MenuTransition::IsFunnelLevel(Progress::game().CurrentLevel))
        Analytics::LogFunnel("Level_" + std::to_string(Progress::game().CurrentLevel + 1));
    GameplayManager::Instance()->Init(singlePlayer);
    ShowMenu(false);
    ShowHud(true);
    // A PvP match keeps the view its level set up.
    if (singlePlayer)
        Transition.MoveCamera(true);
}

void Menu::ShowMenu(bool show)
{
    if (show) {
        ProgressBase<Progress>::Save();
        GameplayManager::Instance()->DisableLight();
        ProgressionManager::Instance()->Setup();
        UIPanelDailyMissions::GenerateMissions();
        // Play was locked for the way into the battle; whatever cut that way short (a battle left
        // in its first second stops the battle canvas's fade-in), the menu that comes back can
        // start the next one.
        if (ButtonPlay)
            ButtonPlay->interactable = true;
        // Comes after Play is unlocked: the tutorial's lists of buttons to disable include Play,
        // and the other order would enable it again.
        if (MenuTutorialUnits::IsDue())
            StartTutorialUnits();
    }
    Transition.FadeMenu(show);
    // Hiding leaves the camera alone, since Play moves it for single player only.
    if (show)
        Transition.MoveCamera(false);
}

void Menu::ShowHud(bool show) { Transition.FadeHud(show); }

void Menu::References(ReferenceVisitor& v)
{
    v.Ref("CanvasMenu", CanvasMenu);
    v.Ref("CanvasHUD", CanvasHUD);
    v.Ref("ButtonPlay", ButtonPlay);
    v.Ref("textCurentLevel", textCurentLevel);
    Upgrades.References(v);
    Screens.References(v);
    TutorialUnits.References(v);
    Transition.References(v);
}
