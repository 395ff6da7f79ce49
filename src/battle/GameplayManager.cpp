#include "battle/GameplayManager.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/MapSettings.h"
#include "battle/Tutorial.h"
#include "battle/Unit.h"
#include "battle/UnitsManager.h"
#include "common/GroupIds.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Reachability.h"
#include "heroes/UnitsAbilitiesManager.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "world/LevelSettings.h"
#include "world/MainCamera.h"
#include "world/Map.h"
#include "world/MapsManager.h"

namespace {
constexpr int LevelsPerMap = 13;
constexpr int LastDesignedLevel = 25;
}

int GameplayManager::MapOfLevel(int level) { return level <= LastDesignedLevel && level % 26 <= 12 ? 0 : 1; }

int GameplayManager::MapLevelIndexOfLevel(int level) { return level % LevelsPerMap; }

int GameplayManager::CurentLevelMap() { return MapOfLevel(Progress::game().CurrentLevel); }

int GameplayManager::CurrentMapLevelIndex() { return MapLevelIndexOfLevel(Progress::game().CurrentLevel); }

int GameplayManager::CapFor(const UnitDataDetails& stats)
{
    return MathUtil::RoundToIntHalfEven((stats.MaxUnits / 100.0 + 1.0) * DefaultMaxUnits);
}

void GameplayManager::Init(bool isSingle)
{
    IS_SINGLE_PLAYER = isSingle;
    UnitsManager::Instance()->GenerateUnitsForLevel();
    Reset();
    CurrentPVPLevelIndex = -1;

    if (isSingle) {
        const int level = Progress::game().CurrentLevel;
        LevelNumberPrev = level;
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
        CurrentPVPLevelIndex = Random::Global().Range(0, static_cast<int>(levels.size()));
        LevelSettings* settings = levels[CurrentPVPLevelIndex];
        if (MapSettingsCached->Camera)
            MapSettingsCached->Camera->Init(settings);
        Areas = settings->Areas;
    }

    PlayerAbilitiesData = UnitsAbilitiesManager::GenerateUnitDataDetails();
    MaxUnitsCount[GroupIds::Player] = CapFor(PlayerAbilitiesData);
    if (isSingle) {
        for (int group = 2; group <= 5; ++group)
            MaxUnitsCount[group] = DefaultMaxUnits;
    } else {
        PlayersAbilitiesData.clear();
        PlayersAbilitiesData.push_back(PlayerAbilitiesData);
        SetUpOpponents();
    }

    IsPlayerMoved = true;
    CountOfGroups = 5;

    StartEnemies.Invoke(!isSingle);

    for (Area* area : Areas) {
        area->Activate(true);
        area->Init();
    }
    if (ObjLevelLight)
        ObjLevelLight->SetActive(true);
    Invoke([this] { Wait(); }, 1.0f);
    StartRoutine(ActivateGame());
}

void GameplayManager::SetUpOpponents()
{
    if (!PVPPlayers)
        return;
    const std::size_t slots = MaxUnitsCount.size() - 2;
    if (PVPPlayers->size() > slots)
        Log::Error("[Gameplay] " + std::to_string(PVPPlayers->size()) + " PvP opponents; only the first " +
                   std::to_string(slots) + " play");
    for (std::size_t i = 0; i < PVPPlayers->size() && i < slots; ++i) {
        const PVP_UserData& opponent = (*PVPPlayers)[i];
        PlayersAbilitiesData.push_back(
            UnitsAbilitiesManager::GenerateUnitDataDetails(opponent.CharacterID.value_or(""), opponent.CharacterLevel));
        MaxUnitsCount[i + 2] = CapFor(PlayersAbilitiesData.back());
    }
}

void GameplayManager::Reset()
{
    // A hint left over from a battle that ended first would stand over the menu.
    if (tutorial)
        tutorial->gameObject->SetActive(false);
    if (MapSettingsCached)
        MapSettingsCached->Reset();
    for (Unit* unit : Units)
        unit->gameObject->SetActive(false);
    Units.Clear();
}

Routine GameplayManager::ActivateGame()
{
    co_await NextFrame{};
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
    if (!IsGameActive)
        return;
    int playerAreas = 0;
    int playerUnits = 0;
    int enemyAreas = 0;
    int enemyUnits = 0;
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
    IsGameActive = false;
    if (HUD)
        HUD->OnLose();
    Reset();
    Progress::game().PVPWinsInRow = 0;
    BattleEnded.Invoke(false);
}

void GameplayManager::ADD100(int count)
{
    for (Area* area : Areas)
        if (area->GroupID == GroupIds::Player) {
            area->UnitsCount += count;
            area->SetAreaColor(false);
        }
}

int GameplayManager::GetMax(int grounId) const { return grounId == 0 ? NeutralMaxUnits : MaxUnitsCount.at(grounId); }

int GameplayManager::GetCountsAtStart(const Area* /*area*/) const { return 10; }

float GameplayManager::GetSpawnTime(const Area* /*area*/) const { return 1.0f; }

void GameplayManager::DisableLight()
{
    if (ObjLevelLight)
        ObjLevelLight->SetActive(false);
}

const UnitDataDetails* GameplayManager::AbilitiesOfGroup(int groupID) const
{
    if (IS_SINGLE_PLAYER)
        return groupID == GroupIds::Player ? &PlayerAbilitiesData : nullptr;
    const int index = groupID - 1;
    return index >= 0 && index < static_cast<int>(PlayersAbilitiesData.size()) ? &PlayersAbilitiesData[index] : nullptr;
}

void GameplayManager::Update()
{
    if (IS_SINGLE_PLAYER || !IsGameActive)
        return;
    const Reachability* internet = world().Service<Reachability>();
    const bool offline = (internet && !internet->IsReachable()) || Input::GetKey(KeyCode::F10);
    if (!offline) {
        timeOffline = 0.0f;
        return;
    }
    timeOffline += Time::deltaTime();
    if (timeOffline < OfflineSecondsToLeave)
        return;
    // The match ends with no result and the win streak breaks.
    timeOffline = 0.0f;
    PVPConnectionLost.Invoke();
    IsGameActive = false;
    if (HUD)
        HUD->Close();
    Reset();
    Progress::game().PVPWinsInRow = 0;
}
