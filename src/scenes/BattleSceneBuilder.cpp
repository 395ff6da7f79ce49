/*
 * Assembles the battle scene in dependency order and returns pointers to the parts that later code
 * connects to the HUD and menu. The view comes first because the world builder takes its camera,
 * and the world comes before the settings that read its maps and colours. The managers are then
 * made and linked to one another, with GameplayManager at the centre: it is given the camera, the
 * enemies, the PvP roster, the map settings and the tutorial. The scene struct only points at
 * these objects; they belong to the world.
 */
#include "scenes/BattleSceneBuilder.h"

#include "ai/AIEnemy.h"

#include "battle/AreaCursorRing.h"
#include "battle/Arrow.h"
#include "battle/BattleTemplates.h"
#include "battle/BattleWorldBuilder.h"
#include "battle/GameTimer.h"
#include "battle/GameplayManager.h"
#include "battle/HeroLooks.h"
#include "battle/MapSettings.h"
#include "battle/PoolForLevel.h"
#include "battle/PoolManager.h"
#include "battle/TutorialHand.h"
#include "battle/UnitsManager.h"
#include "common/GroupIds.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "missions/MissionsManager.h"
#include "pvp/PVPManager.h"
#include "ui/TextSize.h"
#include "world/ColorSettingsGlobal.h"
#include "world/MainCamera.h"
#include "world/Map.h"
#include "world/MapsManager.h"
#include "world/WorldData.h"

namespace {

constexpr float ShaftWidth = 0.16f;
constexpr float HeadSize = 0.5f;
constexpr float RingSize = 2.6f;
constexpr float ForecastSize = 0.7f;

// Makes one child of the arrow with its own sprite, on the arrow's sorting layer. The renderer
// keeps the sprite's address, so the sprite must outlive it.
SpriteRenderer* AddArrowPart(World& world, GameObject* parent, const char* name, const Sprite& sprite, glm::vec2 size)
{
    GameObject* object = world.CreateGameObject(name, parent);
    SpriteRenderer* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = &sprite;
    renderer->size = size;
    renderer->sortingLayerName = BattleTemplates::LayerArrow;
    return renderer;
}

// Builds the drag arrow from separate children for shaft, head, ring and forecast label, so each
// can be moved, scaled or hidden without disturbing the others.
Arrow* BuildArrow(World& world)
{
    GameObject* object = world.CreateGameObject("Arrow");
    Arrow* arrow = object->AddComponent<Arrow>();
    // The shaft hangs down from its pivot, so its y scale is its length.
    arrow->spriteLine = AddArrowPart(world, object, "Line", SpriteLibrary::Square(), {ShaftWidth, 1.0f});
    arrow->spriteLine->pivot = {0.5f, 1.0f};
    // Points at the shaft's transform alone, so stretching it leaves the head's size as it is.
    arrow->newLine = &arrow->spriteLine->transform();
    arrow->spriteArrow = AddArrowPart(world, object, "ArrowHead", SpriteLibrary::Triangle(), glm::vec2(HeadSize));
    arrow->ArrowHead = arrow->spriteArrow->gameObject;
    SpriteRenderer* ring = AddArrowPart(world, object, "CircleTower", SpriteLibrary::Ring(), glm::vec2(RingSize));
    ring->color = Color(1.0f, 1.0f, 1.0f, 0.9f);
    arrow->ObjCircleTower = ring->gameObject;
    GameObject* forecast = world.CreateGameObject("Forecast", object);
    arrow->TextForecast = forecast->AddComponent<TextLabel>();
    arrow->TextForecast->size = ForecastSize;
    arrow->TextForecast->outlineColor = Color(0.0f, 0.0f, 0.0f, 0.8f);
    arrow->TextForecast->sortingLayerName = BattleTemplates::LayerArrow;
    // Half the head's size, 0.5 * 0.5 = 0.25 world units along y.
    arrow->Offset = {0.0f, HeadSize * 0.5f, 0.0f};
    arrow->Enable(false);
    return arrow;
}

// Opens on the first map's camera position and size, or on the CameraData defaults when there are
// no maps. The plain camera is returned, and the MainCamera component that drives it comes back
// through the reference.
Camera* BuildView(World& world, const WorldData& data, MainCamera*& mainCamera)
{
    GameObject* object = world.CreateGameObject("Main Camera");
    Camera* camera = object->AddComponent<Camera>();
    const CameraData start = data.Maps.empty() ? CameraData{} : data.Maps.front().CameraMap;
    object->transform.SetPosition({start.Position, BattleWorldBuilder::CameraDepth});
    camera->orthographicSize = start.Size;
    mainCamera = object->AddComponent<MainCamera>();
    mainCamera->Camera = camera;
    return camera;
}

}

BattleSceneObjects BattleSceneBuilder::Build(World& world, const WorldData& data)
{
    BattleSceneObjects scene;
    TextSize::Apply(); // the new world's labels start at the player's size
    BattleTemplates::Register(world);
    MainCamera* mainCamera = nullptr;
    // Fills mainCamera too, which the map settings need further down.
    scene.camera = BuildView(world, data, mainCamera);
    BattleWorldBuilder::Build(world, data, scene.camera);

    scene.pool = world.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    scene.levelPool = world.CreateGameObject("PoolForLevel")->AddComponent<PoolForLevel>();
    scene.units = world.CreateGameObject("UnitsManager")->AddComponent<UnitsManager>();
    // HeroesScreen::Build reads this catalogue back through UnitsManager for its figures, so it
    // has to be set before the menu's heroes screen is built.
    scene.units->UnitsData = HeroLooks::Catalogue();
    scene.arrow = BuildArrow(world);
    scene.cursor = AreaCursorRing::Build(world);

    GameObject* gameplayObject = world.CreateGameObject("GameplayManager");
    scene.gameplay = gameplayObject->AddComponent<GameplayManager>();
    scene.gameplay->GameCamera = scene.camera;
    scene.gameplay->ObjLevelLight = world.CreateGameObject("LevelLight", gameplayObject);
    scene.gameplay->ObjLevelLight->SetActive(false);

    // Both ends are included, so each enemy group gets its own AIEnemy with a matching GroupID.
    // They are created up front and started through the StartEnemies event below.
    for (int group = GroupIds::FirstEnemy; group <= GroupIds::LastEnemy; ++group) {
        AIEnemy* enemy = world.CreateGameObject("AIEnemy_" + std::to_string(group))->AddComponent<AIEnemy>();
        enemy->GroupID = group;
        scene.gameplay->enemies.push_back(enemy);
    }
    // Captures the gameplay pointer by value, because scene is a local that ends with this
    // function. The enemy list is read when the event is raised, so enemies added later are
    // included.
    scene.gameplay->StartEnemies.Add(
        [gameplay = scene.gameplay](bool isMultiplayer) { AIEnemy::StartAll(gameplay->enemies, isMultiplayer); });

    scene.pvp = world.CreateGameObject("PVPManager")->AddComponent<PVPManager>();
    // The roster holds the address of the PvP manager's player list, so it sees later changes to
    // it, and the PvP manager must live as long as the roster uses it.
    scene.gameplay->Roster.PVPPlayers = &scene.pvp->Players;

    scene.mapSettings = world.CreateGameObject("MapSettings")->AddComponent<MapSettings>();
    scene.mapSettings->ColorSettings = ColorSettingsGlobal::Instance();
    scene.mapSettings->Camera = mainCamera;
    // MapsManager must exist by now; this function does not create it itself, and the pointer is
    // used directly.
    scene.mapSettings->Maps = MapsManager::Instance()->Maps;
    // A world without a PvP map leaves the PvP level settings at their defaults.
    if (Map* pvp = MapsManager::Instance()->MapPVP)
        scene.mapSettings->PVPLevelSettings = pvp->Levels;
    scene.gameplay->MapSettingsCached = scene.mapSettings;
    // A palette without this style keeps the default colours in MapSettings; the same goes for
    // Mars below.
    if (const MapStyleData* earth = data.Palette.FindStyle("Earth")) {
        scene.mapSettings->ColorDefaultEarth = earth->Territory;
        scene.mapSettings->ColorDefaultIconEarth = earth->Icon;
    }
    if (const MapStyleData* mars = data.Palette.FindStyle("Mars")) {
        scene.mapSettings->ColorDefaultMars = mars->Territory;
        scene.mapSettings->ColorDefaultIconMars = mars->Icon;
    }
    scene.gameplay->tutorial = TutorialHand::Build(world, data);

    // The play-time counter outlives scene loads; one is enough.
    if (!world.FindObjectOfType<GameTimer>())
        world.CreateGameObject("GameTimer")->AddComponent<GameTimer>();
    world.CreateGameObject("MissionsManager")->AddComponent<MissionsManager>();
    return scene;
}
