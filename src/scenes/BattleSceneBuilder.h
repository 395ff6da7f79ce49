#pragma once
class AreaCursor;
class Arrow;
class Camera;
class GameplayManager;
class MapSettings;
class PoolForLevel;
class PoolManager;
class PVPManager;
class UnitsManager;
class World;
struct WorldData;

// What the battle scene is made of, for the code that drives it.
struct BattleSceneObjects {
    GameplayManager* gameplay = nullptr;
    MapSettings* mapSettings = nullptr;
    Camera* camera = nullptr;
    Arrow* arrow = nullptr;
    AreaCursor* cursor = nullptr;
    PoolManager* pool = nullptr;
    PoolForLevel* levelPool = nullptr;
    UnitsManager* units = nullptr;
    PVPManager* pvp = nullptr;
};

// Builds the battle's managers, the view, the drag arrow, the keys' cursor, the pools and the world itself.
class BattleSceneBuilder {
public:
    static BattleSceneObjects Build(World& world, const WorldData& data);
};
