/*
 * Builds the scene objects of a battle world from plain data. Build makes the palette first, then
 * a Map object for each authored map and the PvP one, and last a large ground collider behind
 * them. BuildMap nests the objects as map, level, area, and records the pointers in lists whose
 * order follows the data. The label search is the one costly step, so its results sit in a cache
 * shared by every world and thread of the process.
 */
#include "battle/BattleWorldBuilder.h"

#include "battle/Area.h"
#include "battle/BattleTemplates.h"
#include "battle/MapBackdrop.h"
#include "battle/PaletteColor.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "progress/Progress.h"
#include "world/ColorSettingsGlobal.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"
#include "world/PolygonMath.h"
#include "world/WorldData.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace {

// Cameras look from z = -10 at maps on z = 0, so a positive depth puts the ground farther away
// than the areas.
constexpr float GroundDepth = 5.0f;
constexpr float GroundSize = 1000.0f;
// Fine enough for the smallest territory, a tenth of its narrowest width.
constexpr float LabelSearchStep = 0.2f;

// The count goes where the territory is widest once its tower is kept clear: at a fixed offset it
// could stand over a neighbour or the tower.
// Every battle builds the whole world again and the search depends only on the outline, so each
// outline is searched once a run; simulated battles build on several threads at once. Keyed by the
// outline's bits, so a hit returns exactly what the search would.
glm::vec3 LabelOffset(const std::vector<glm::vec2>& local)
{
    constexpr std::size_t MostOutlines = 4096; // far more than a world holds; bounds odd callers
    static std::mutex guard;
    static std::unordered_map<std::string, glm::vec2> spots;
    // The length is passed along because the raw floats may contain zero bytes. Outlines match
    // only bit for bit, so the same shape with its points in another order is searched separately.
    std::string key(reinterpret_cast<const char*>(local.data()), local.size() * sizeof(glm::vec2));
    {
        const std::lock_guard lock(guard);
        if (const auto found = spots.find(key); found != spots.end())
            return {found->second, 0.0f};
    }
    // The search runs with the lock released, so other threads can use the cache meanwhile. Two
    // threads may then search the same new outline; both get the same spot, and emplace keeps the
    // first.
    const glm::vec2 spot = PolygonMath::DeepestPoint(local, LabelSearchStep, {BattleTemplates::TowerBounds()});
    const std::lock_guard lock(guard);
    // Dropping the whole cache costs only repeated searches: callers receive a copy of the spot,
    // never a reference into the map.
    if (spots.size() >= MostOutlines)
        spots.clear();
    spots.emplace(std::move(key), spot);
    return {spot, 0.0f};
}

// A camera placement the view copies; disabled, so it never draws.
Camera* Placement(World& world, GameObject* parent, const CameraData& data)
{
    GameObject* object = world.CreateGameObject("Camera", parent);
    object->transform.SetPosition({data.Position, BattleWorldBuilder::CameraDepth});
    Camera* camera = object->AddComponent<Camera>();
    camera->orthographicSize = data.Size;
    camera->SetEnabled(false);
    return camera;
}

Area* BuildArea(World& world, GameObject* level, const AreaData& data, int number)
{
    GameObject* object = world.CreateGameObject("Area " + std::to_string(number), level);
    object->layer = BattleWorldBuilder::AreaLayer;
    object->transform.SetPosition({data.Position, 0.0f});
    // The authored outline shares the coordinates of the area's position, while the renderer and
    // collider need points relative to the object. With the position at (10, 4), the point (12, 5)
    // becomes (2, 1).
    std::vector<glm::vec2> local;
    for (const glm::vec2& point : data.Shape)
        local.push_back(point - data.Position);

    PolygonRenderer* shape = object->AddComponent<PolygonRenderer>();
    shape->points = local;
    shape->sortingLayerName = BattleTemplates::LayerTerritories;
    object->AddComponent<PolygonCollider2D>()->points = local;

    Area* area = object->AddComponent<Area>();
    area->GroupID = data.GroupID;
    area->AreaRenderer = shape;
    // Outline, tower box and resulting offset are all measured from the area's position, so the
    // search needs the local points and not the authored ones.
    area->TextOffset = LabelOffset(local);
    area->aISettings.WaitTime = data.AISettings.WaitTime;
    area->aISettings.CanAttackFirst = data.AISettings.CanAttackFirst;
    return area;
}

void BuildPalette(World& world, const PaletteData& palette)
{
    ColorSettingsGlobal* colors = world.CreateGameObject("ColorSettingsGlobal")->AddComponent<ColorSettingsGlobal>();
    colors->ColorDefault = palette.ColorDefault;
    colors->Colors = palette.Colors;
    // Colour index and colour-blind setting are handed over as functions that read the progress
    // when called, so a later change shows up without building the palette again.
    colors->PlayerColorIndex = [] { return Progress::game().IdColor; };
    colors->ColorBlindDefault = palette.ColorBlindDefault;
    colors->ColorBlindGroups = palette.ColorBlindGroups;
    colors->ColorBlind = [] { return Progress::settings().IsColorBlindGroups; };
}

}

Map* BattleWorldBuilder::BuildMap(World& world, const MapData& data, const PaletteData& palette,
                                  const std::string& objectName, Camera* view)
{
    // A style name the palette doesn't know gives null: the map is still built, but without a
    // backdrop and with its land in the renderer's default colour.
    const MapStyleData* style = palette.FindStyle(data.Style);
    GameObject* object = world.CreateGameObject(objectName);
    Map* map = object->AddComponent<Map>();
    map->CameraMap = Placement(world, object, data.CameraMap);
    if (style) {
        MapBackdrop* backdrop = object->AddComponent<MapBackdrop>();
        backdrop->Sea = ToColor(style->Sea);
        backdrop->View = view;
    }
    for (std::size_t c = 0; c < data.Continents.size(); ++c) {
        GameObject* land = world.CreateGameObject("Continent " + std::to_string(c), object);
        PolygonRenderer* shape = land->AddComponent<PolygonRenderer>();
        shape->points = data.Continents[c].Outline;
        shape->sortingLayerName = BattleTemplates::LayerLand;
        shape->outlineWidth = 0.0f;
        if (style)
            shape->color = ToColor(style->Land);
    }
    for (std::size_t l = 0; l < data.Levels.size(); ++l) {
        const LevelData& levelData = data.Levels[l];
        GameObject* levelObject = world.CreateGameObject("Level " + std::to_string(l), object);
        LevelSettings* level = levelObject->AddComponent<LevelSettings>();
        level->CameraForLevel = Placement(world, levelObject, levelData.CameraForLevel);
        // The level keeps the same placement twice, as a camera object at CameraDepth and as plain
        // settings with z = 0; a change to one has to be made to the other.
        level->cameraSettins.Position = {levelData.CameraForLevel.Position, 0.0f};
        level->cameraSettins.Size = levelData.CameraForLevel.Size;
        for (std::size_t a = 0; a < levelData.Areas.size(); ++a) {
            Area* area = BuildArea(world, levelObject, levelData.Areas[a], static_cast<int>(a));
            // Areas and States grow together, so one index means the same area in both.
            level->Areas.push_back(area);
            level->States.push_back(area->gameObject);
        }
        map->Levels.push_back(level);
    }
    return map;
}

void BattleWorldBuilder::Build(World& world, const WorldData& data, Camera* view)
{
    BuildPalette(world, data.Palette);
    MapsManager* maps = world.CreateGameObject("MapsManager")->AddComponent<MapsManager>();
    for (std::size_t m = 0; m < data.Maps.size(); ++m)
        maps->Maps.push_back(BuildMap(world, data.Maps[m], data.Palette, "Map " + std::to_string(m), view));
    // The PvP map stays out of the Maps list, so indices into that list count only the authored
    // campaign maps.
    maps->MapPVP = BuildMap(world, data.MapPVP, data.Palette, "Map PVP", view);

    // Behind every map, so a drag over the sea still finds something.
    GameObject* ground = world.CreateGameObject("Ground");
    ground->layer = GroundLayer;
    ground->transform.SetPosition({0.0f, 0.0f, GroundDepth});
    ground->AddComponent<BoxCollider2D>()->size = glm::vec2(GroundSize);
}
