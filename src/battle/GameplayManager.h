#pragma once
#include "battle/BattleHud.h"
#include "battle/WalkingUnits.h"
#include "common/GroupIds.h"
#include "engine/core/Event.h"
#include "engine/core/RunValue.h"
#include "engine/core/Singletone.h"
#include "heroes/UnitDataDetails.h"
#include "progress/PVP_UserData.h"

#include <array>
#include <vector>

#include <glm/glm.hpp>

class AIEnemy;
class Area;
class Camera;
class GameObject;
class MapSettings;
class Tutorial;
class Unit;

// Runs one battle: sets up the level, holds its areas and walking units, decides the end and
// clears the board afterwards. Also owns the unit caps and hero stats the sending code reads.
class GameplayManager : public Singletone<GameplayManager> {
public:
    static constexpr int GroupSlots = GroupIds::Slots;
    static constexpr int DefaultMaxUnits = 50;
    static constexpr int NeutralMaxUnits = 10;
    static constexpr float OfflineSecondsToLeave = 0.5f;

    // Each battle offers one video upgrade of every kind; taking it clears the flag.
    static inline const RunValue<bool> CAN_WATCH_VIDEO_UPGRADE_PROFIT{true};
    static inline const RunValue<bool> CAN_WATCH_VIDEO_UPGRADE_SPAWN{true};
    static inline const RunValue<bool> CAN_WATCH_VIDEO_UPGRADE_UNITS{true};
    static inline const RunValue<bool> IS_SINGLE_PLAYER{true};

    GameObject* shop = nullptr;
    BattleHud* HUD = nullptr;
    class MapSettings* MapSettingsCached = nullptr;
    class Camera* GameCamera = nullptr;
    GameObject* ObjLevelLight = nullptr;
    int CountOfGroups = 2;
    std::vector<Area*> Areas;
    WalkingUnits Units;
    std::vector<AIEnemy*> enemies;
    // The opponents of a PvP match, as matchmaking invented them.
    const std::vector<PVP_UserData>* PVPPlayers = nullptr;
    Tutorial* tutorial = nullptr;
    glm::vec4 ColorDefaultEarth{1.0f};
    glm::vec4 ColorDefaultIconEarth{1.0f};
    glm::vec4 ColorDefaultMars{1.0f};
    glm::vec4 ColorDefaultIconMars{1.0f};
    bool IsPlayerMoved = false;
    bool IsGameActive = false;
    int LevelNumberPrev = -1;
    int CurrentPVPLevelIndex = -1;
    UnitDataDetails PlayerAbilitiesData;
    std::vector<UnitDataDetails> PlayersAbilitiesData;
    std::array<int, GroupSlots> MaxUnitsCount{50, 50, 50, 50, 50, 50, 50};
    float timeOffline = 0.0f;

    // Raised at the very end of a battle, true for a win; the simulation, which has no HUD,
    // learns the result from it.
    Event<bool> BattleEnded;
    // Raised where the battle starts the controllers in `enemies`, true in PvP. The scene connects
    // them, so the battle does not depend on how the enemies play.
    Event<bool> StartEnemies;
    // Raised when a PvP match is given up for a lost connection, so the scene can say why.
    Event<> PVPConnectionLost;

    class MapSettings* MapSettings() const { return MapSettingsCached; }
    // Which campaign map and which of its levels the current level is played on.
    static int CurentLevelMap();
    static int CurrentMapLevelIndex();
    static int MapOfLevel(int level);
    static int MapLevelIndexOfLevel(int level);

    void Init(bool isSingle);
    // Each opponent's hero stats, and the unit cap they raise for its group.
    void SetUpOpponents();
    void Reset();
    Routine ActivateGame();
    void Wait();
    void CheckWinLose();
    void OnAreaConquered() { CheckWinLose(); }
    void OnUnitDead() { CheckWinLose(); }
    void OnGameWin();
    void OnGameLost();
    void ADD100(int count);
    int GetMax(int grounId) const;
    int GetCountsAtStart(const Area* area) const;
    float GetSpawnTime(const Area* area) const;
    void OnPlayerMadeFirstMove() { IsPlayerMoved = true; }
    void DisableLight();

    // The hero stats of a sending group, or nothing when the group fields no hero.
    const UnitDataDetails* AbilitiesOfGroup(int groupID) const;

    void Update() override;

private:
    static int CapFor(const UnitDataDetails& stats);
};
