#pragma once
#include "battle/BattleRoster.h"
#include "battle/WalkingUnits.h"
#include "engine/core/Event.h"
#include "engine/core/RunValue.h"
#include "engine/core/Singletone.h"
#include "services/OfflineWatch.h"

#include <vector>

class AIEnemy;
class Area;
class BattleHud;
class Camera;
class GameObject;
class MapSettings;
class Tutorial;
class Unit;

// Runs one battle: sets up the level, holds its areas and walking units, decides the end and
// clears the board afterwards. Who fights with what (hero stats, caps, upgrades) is its Roster's.
class GameplayManager : public Singletone<GameplayManager> {
public:
    // Each battle offers one video upgrade of every kind; taking it clears the flag.
    static inline const RunValue<bool> CAN_WATCH_VIDEO_UPGRADE_PROFIT{true};
    static inline const RunValue<bool> CAN_WATCH_VIDEO_UPGRADE_SPAWN{true};
    static inline const RunValue<bool> CAN_WATCH_VIDEO_UPGRADE_UNITS{true};
    static inline const RunValue<bool> IS_SINGLE_PLAYER{true};

    BattleHud* HUD = nullptr;
    class MapSettings* MapSettingsCached = nullptr;
    class Camera* GameCamera = nullptr;
    GameObject* ObjLevelLight = nullptr;
    int CountOfGroups = 2;
    std::vector<Area*> Areas;
    WalkingUnits Units;
    std::vector<AIEnemy*> enemies;
    Tutorial* tutorial = nullptr;
    bool IsPlayerMoved = false;
    bool IsGameActive = false;
    // An online room's battle is not over when group 1 (only its host) falls: while set, the room
    // decides the end from the whole board and calls OnGameWin or OnGameLost itself.
    bool RoomDecidesEnd = false;
    int LevelNumberPrev = -1;
    int CurrentPVPLevelIndex = -1;
    BattleRoster Roster;
    // A PvP match is given up after half a second without the internet.
    OfflineWatch Watch;

    // Raised as a battle is set up, before it draws its first random number: a recorder notes the
    // generator's state here, and a replay sets it.
    Event<> BattleStarting;
    // Raised when a battle is decided (true for a win), while the board still stands.
    Event<bool> BattleDecided;
    // Raised before the board is cleared, whether the battle was decided or left.
    Event<> BoardClearing;
    // Every order the player's side gives (the drag's or a bot's): source and target area.
    Event<Area*, Area*> PlayerOrdered;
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

    void Init(bool isSingle);
    void Reset();
    Routine ActivateGame();
    void Wait();
    void CheckWinLose();
    void OnAreaConquered() { CheckWinLose(); }
    void OnUnitDead() { CheckWinLose(); }
    void OnGameWin();
    void OnGameLost();
    void ADD100(int count);
    void OnPlayerMadeFirstMove() { IsPlayerMoved = true; }
    void DisableLight();

    void Update() override;
    void References(ReferenceVisitor& v) override;
};
