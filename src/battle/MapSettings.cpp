/*
 * Colours the territories of the maps, shows the one in play and puts a level back after a battle.
 * Start paints all maps idle and lets SetupWorld colour the current one; Update keeps that map
 * active and repaints it when needed. Init aims the camera and dims the map before a level, and
 * Reset restores stored owners and deactivates the level's areas. The map and level come from
 * GameplayManager's state, so that must already name the right ones when these methods run.
 */
#include "battle/MapSettings.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "common/GroupIds.h"
#include "engine/core/GameObject.h"
#include "world/ColorSettingsGlobal.h"
#include "world/LevelSettings.h"
#include "world/MainCamera.h"
#include "world/Map.h"
#include "world/MapsManager.h"

#include <climits>

void MapSettings::Start()
{
    // Every map starts in the idle colour: SetupWorld paints only the map in play, and a first
    // PvP match would otherwise show the rest of its map unpainted.
    const glm::vec4 idle = ColorDefaultEarth;
    MapsManager* maps = MapsManager::Instance();
    // A copy, so that adding the PvP map leaves the manager's own list as it was.
    std::vector<Map*> all = maps->Maps;
    all.push_back(maps->MapPVP);
    for (Map* map : all)
        if (map)
            for (LevelSettings* level : map->Levels)
                for (Area* area : level->Areas)
                    area->SetShapeColor(idle, GroupIds::Neutral);
    SetupWorld();
}

void MapSettings::Update()
{
    const Map* current = CurrentMap();
    MapsManager* maps = MapsManager::Instance();
    for (Map* map : maps->Maps)
        if (map)
            map->gameObject->SetActive(map == current);
    if (maps->MapPVP)
        maps->MapPVP->gameObject->SetActive(maps->MapPVP == current);
    // During a battle the stored flag stays out of step on purpose, so the repaint happens on the
    // first update after it ends.
    if (ColorSettingsGlobal::Instance()->ColorBlind() != paintedColorBlind &&
        !GameplayManager::Instance()->IsGameActive)
        SetupWorld();
}

Map* MapSettings::CurrentMap() const
{
    MapsManager* maps = MapsManager::Instance();
    if (!GameplayManager::IS_SINGLE_PLAYER)
        return maps->MapPVP;
    const int index = GameplayManager::CurentLevelMap();
    // An index past the last map gives null, which hides all maps in Update and makes the painting
    // methods do nothing.
    return index < static_cast<int>(maps->Maps.size()) ? maps->Maps[index] : nullptr;
}

void MapSettings::SetupWorld()
{
    // Stored before the null check; otherwise Update would call this again on every frame without
    // a map.
    paintedColorBlind = ColorSettingsGlobal::Instance()->ColorBlind();
    Map* map = CurrentMap();
    if (!map)
        return;
    const int current = GameplayManager::CurrentMapLevelIndex();
    const glm::vec4 conquered = ColorSettingsGlobal::Instance()->GetColor(GroupIds::Player).colorAreaFull;
    const glm::vec4 idle = ColorDefaultEarth;
    // With current at 2, levels 0 and 1 get the player's colour, level 2 its areas' own colours,
    // and level 3 onwards the idle colour as neutral.
    for (int i = 0; i < static_cast<int>(map->Levels.size()); ++i)
        for (Area* area : map->Levels[i]->Areas) {
            if (i == current)
                area->SetAreaColor(true);
            else
                area->SetShapeColor(i < current ? conquered : idle, i < current ? GroupIds::Player : GroupIds::Neutral);
        }
}

void MapSettings::Init(int level)
{
    realLevel = level;
    if (Camera)
        Camera->Init(
            MapsManager::Instance()->Level(GameplayManager::CurentLevelMap(), GameplayManager::CurrentMapLevelIndex()));
    FadeOtherLevel(level, timeScale);
}

void MapSettings::FadeOtherLevel(int /*level*/, float /*timeScale*/)
{
    Map* map = CurrentMap();
    if (!map)
        return;
    // The level to be played gets its owners' colours back when the battle activates it.
    for (LevelSettings* level : map->Levels)
        for (Area* area : level->Areas)
            area->SetShapeAlpha(0.5f);
}

void MapSettings::Reset()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (GameplayManager::IS_SINGLE_PLAYER) {
        // When LevelNumberPrev is -1 the areas keep their present groups and are just reset and
        // deactivated.
        RestoreAndDeactivate(
            MapsManager::Instance()->Level(GameplayManager::CurentLevelMap(), GameplayManager::CurrentMapLevelIndex()),
            gameplay->LevelNumberPrev != -1);
        return;
    }
    const int pvp = gameplay->CurrentPVPLevelIndex;
    if (pvp >= 0 && pvp < static_cast<int>(PVPLevelSettings.size()))
        RestoreAndDeactivate(PVPLevelSettings[pvp], true);
}

// A null level is accepted because Reset passes on its lookup unchecked. INT_MIN in GroupIDReserv
// marks an area with no stored owner.
void MapSettings::RestoreAndDeactivate(LevelSettings* level, bool restoreOwners)
{
    if (!level)
        return;
    // Owners first: SetGroup only acts on active areas.
    if (restoreOwners)
        for (Area* area : level->Areas)
            if (area->GroupIDReserv != INT_MIN)
                area->SetGroup(area->GroupIDReserv);
    for (Area* area : level->Areas) {
        area->Reset();
        area->Activate(false);
    }
}
