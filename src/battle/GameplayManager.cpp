/*
 * Sets up a battle on a campaign or PvP level, tests for its end and clears the board. Init clears
 * the old board, takes the level's areas, sets up the roster, starts the enemies and then the
 * areas; a single-player battle goes live later, once ActivateGame meets a step with time in it.
 * Captures and unit deaths lead to CheckWinLose, which ends the battle through OnGameWin or
 * OnGameLost, while Update can break off a PvP match. IsGameActive guards these ways out, and each
 * lowers it before calling Reset.
 */
#include "battle/GameplayManager.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/BattleHud.h"
#include "battle/MapSettings.h"
#include "battle/Tutorial.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "common/GroupIds.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "world/LevelSettings.h"
#include "world/MainCamera.h"
#include "world/Map.h"
#include "world/MapsManager.h"

namespace {

constexpr int LevelsPerMap = 13;
constexpr int LastDesignedLevel = 25;

// Levels past the designed ones repeat the second map.
int MapOfLevel(int level) { return level <= LastDesignedLevel && level % 26 <= 12 ? 0 : 1; }

}

// Levels 0 to 12 give map 0 and levels 13 to 25 map 1; past those the map stays 1 while the index
// goes on cycling, so level 30 is map 1, index 30 % 13 = 4.
int GameplayManager::CurentLevelMap() { return MapOfLevel(Progress::game().CurrentLevel); }

int GameplayManager::CurrentMapLevelIndex() { return Progress::game().CurrentLevel % LevelsPerMap; }

void GameplayManager::Init(bool isSingle)
{
    IS_SINGLE_PLAYER = isSingle;
    UnitsManager::Instance()->GenerateUnitsForLevel();
    Reset();
    BattleStarting.Invoke();
    CurrentPVPLevelIndex = -1;

    if (isSingle) {
        const int level = Progress::game().CurrentLevel;
        LevelNumberPrev = level;
        // Without settings Init stops before the roster, the enemies and ActivateGame, so the old
        // board is cleared but no battle follows.
        const LevelSettings* settings = MapsManager::Instance()->Level(CurentLevelMap(), CurrentMapLevelIndex());
        if (!settings) {
            Log::Error("[Gameplay] Level " + std::to_string(level) + " is missing from the world data");
            return;
        }
        if (MapSettingsCached)
            MapSettingsCached->Init(level);
        Areas = settings->Areas;
    } else {
        LevelNumberPrev = -1;
        if (!MapSettingsCached || MapSettingsCached->PVPLevelSettings.empty()) {
            Log::Error("[Gameplay] No PvP level in the world data");
            return;
        }
        const std::vector<LevelSettings*>& levels = MapSettingsCached->PVPLevelSettings;
        // Drawn after BattleStarting, so a replay that sets the generator's state there picks the
        // same level.
        CurrentPVPLevelIndex = Random::Global().Range(0, static_cast<int>(levels.size()));
        LevelSettings* settings = levels[CurrentPVPLevelIndex];
        if (MapSettingsCached->Camera)
            MapSettingsCached->Camera->Init(settings);
        Areas = settings->Areas;
    }

    Roster.SetUp(isSingle);

    IsPlayerMoved = true;
    CountOfGroups = 5;

    StartEnemies.Invoke(!isSingle);

    for (Area* area : Areas) {
        area->Activate(true);
        area->Init();
    }
    if (ObjLevelLight)
        ObjLevelLight->SetActive(true);
    // The video offers and the tutorial open a second from now, independently of ActivateGame,
    // which needs only the next step that has time in it.
    Invoke([this] { Wait(); }, 1.0f);
    StartRoutine(ActivateGame());
}

void GameplayManager::Reset()
{
    BoardClearing.Invoke();
    // A hint left over from a battle that ended first would stand over the menu.
    if (tutorial)
        tutorial->gameObject->SetActive(false);
    if (MapSettingsCached)
        MapSettingsCached->Reset();
    // The units are switched off first, since after Clear the list no longer leads to them.
    for (Unit* unit : Units)
        unit->gameObject->SetActive(false);
    Units.Clear();
}

Routine GameplayManager::ActivateGame()
{
    // The next step of the battle, not a frame with its clock held (a pause): a replay or an
    // online game must start it at the same step however many such frames come between.
    do
        co_await NextFrame{};
    while (Time::deltaTime() <= 0.0f);
    if (IS_SINGLE_PLAYER)
        IsGameActive = true;
    else if (HUD)
        HUD->StartPVPLevelCountDown();
}

void GameplayManager::Wait()
{
    CAN_WATCH_VIDEO_UPGRADE_PROFIT = true;
    CAN_WATCH_VIDEO_UPGRADE_SPAWN = true;
    CAN_WATCH_VIDEO_UPGRADE_UNITS = true;
    if (tutorial)
        tutorial->CanShowTutorial(true);
}

void GameplayManager::CheckWinLose()
{
    // An ended battle stays ended: a capture tests twice, and the second test must not end it again.
    if (!IsGameActive || RoomDecidesEnd)
        return;
    int playerAreas = 0;
    int playerUnits = 0;
    int enemyAreas = 0;
    int enemyUnits = 0;
    // Groups above 1 count as enemies, whichever they are; an area that is neither theirs nor the
    // player's counts for nobody, so a win does not need it. Units on the move keep a side alive:
    // with no area left but one unit walking, the player has not lost yet.
    for (const Area* area : Areas) {
        playerAreas += area->GroupID == GroupIds::Player;
        enemyAreas += area->GroupID > 1;
    }
    for (const Unit* unit : Units) {
        playerUnits += unit->GroupID == GroupIds::Player;
        enemyUnits += unit->GroupID > 1;
    }
    // The loss comes first: a board with no strength left on either side is lost.
    if (playerAreas == 0 && playerUnits == 0) {
        Arrow::Instance()->Enable(false);
        OnGameLost();
    } else if (enemyAreas == 0 && enemyUnits == 0) {
        Arrow::Instance()->Enable(false);
        OnGameWin();
    }
}

void GameplayManager::OnGameWin()
{
    // Raised before Reset, so listeners still find the areas and units. The flag falls before
    // Reset too, so a CheckWinLose set off by the clearing returns at once instead of ending the
    // battle twice.
    BattleDecided.Invoke(true);
    IsGameActive = false;
    Reset();
    if (HUD)
        HUD->OnWin();
    if (IS_SINGLE_PLAYER) {
        MissionsManager::Instance()->IncrementMission(MissionType::CompleteLevels, 1);
    } else {
        Progress::game().PVPWinsInRow += 1;
        Progress::game().PVPSingleWins += 1;
        MissionsManager::Instance()->IncrementMission(MissionType::CompletePVPLevels, 1);
    }
    BattleEnded.Invoke(true);
}

void GameplayManager::OnGameLost()
{
    BattleDecided.Invoke(false);
    IsGameActive = false;
    if (HUD)
        HUD->OnLose();
    Reset();
    Progress::game().PVPWinsInRow = 0;
    BattleEnded.Invoke(false);
}

// The amount is the argument, not a fixed hundred, and each area of the player's gets the whole of
// it.
void GameplayManager::ADD100(int count)
{
    for (Area* area : Areas)
        if (area->GroupID == GroupIds::Player) {
            area->UnitsCount += count;
            area->SetAreaColor(false);
        }
}

void GameplayManager::DisableLight()
{
    if (ObjLevelLight)
        ObjLevelLight->SetActive(false);
}

void GameplayManager::Update()
{
    if (IS_SINGLE_PLAYER || !IsGameActive)
        return;
    if (!Watch.Step(world(), Time::deltaTime()))
        return;
    // The match ends with no result and the win streak breaks.
    Watch.Restart();
    // Neither BattleDecided nor BattleEnded is raised on this path; listeners learn of it from
    // this event and from the BoardClearing that Reset raises.
    PVPConnectionLost.Invoke();
    IsGameActive = false;
    if (HUD)
        HUD->Close();
    Reset();
    Progress::game().PVPWinsInRow = 0;
}

void GameplayManager::References(ReferenceVisitor& v)
{
    v.Ref("HUD", HUD);
    v.Ref("MapSettingsCached", MapSettingsCached);
    v.Ref("GameCamera", GameCamera);
    v.Ref("ObjLevelLight", ObjLevelLight);
    v.Refs("enemies", enemies);
    v.Ref("tutorial", tutorial);
    Roster.References(v);
}
