/*
 * Builds small battles for tests and moves them on in fixed frames. A list of placements becomes a
 * level of square territories, the level becomes a world with a palette and maps, and the scene
 * builder turns that into objects. BuildLevel sets the gameplay pointer, so it has to come before
 * StartBattle, PlaceUnit and SentTo. With the enemy AIs switched off, units are sent or arrive as
 * the test orders.
 */
#include "support/BattleFixture.h"

#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/PoolManager.h"
#include "battle/Unit.h"

#include <algorithm>
#include <cmath>

LevelData BattleFixture::Level(const std::vector<AreaPlacement>& areas)
{
    LevelData level;
    glm::vec2 centre{0.0f};
    for (const AreaPlacement& placement : areas) {
        AreaData area;
        area.GroupID = placement.group;
        area.Position = placement.position;
        const float h = TerritoryHalfSize;
        // The corners are absolute positions and go round the square in order, as an outline
        // needs.
        area.Shape = {placement.position + glm::vec2(-h, -h), placement.position + glm::vec2(h, -h),
                      placement.position + glm::vec2(h, h), placement.position + glm::vec2(-h, h)};
        level.Areas.push_back(area);
        // Adds up the average position for the camera: territories at (0,0) and (4,0) give (2,0).
        // An empty list never reaches the division and leaves the centre at zero.
        centre += placement.position / static_cast<float>(areas.size());
    }
    level.CameraForLevel = {centre, 8.0f};
    return level;
}

WorldData BattleFixture::TestWorld(const std::vector<AreaPlacement>& areas)
{
    WorldData data;
    auto entry = [](glm::vec4 area, glm::vec4 full, glm::vec4 building, glm::vec4 fighter) {
        return ColorSettings{area, full, building, fighter};
    };
    data.Palette.ColorDefault =
        entry({0.8f, 0.8f, 0.8f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.4f, 0.4f, 0.4f, 1});
    data.Palette.Colors = {
        entry({0.5f, 0.6f, 1.0f, 1}, {0.1f, 0.3f, 1.0f, 1}, {0.0f, 0.2f, 0.8f, 1}, {0.0f, 0.1f, 0.6f, 1}),
        entry({1.0f, 0.5f, 0.5f, 1}, {1.0f, 0.1f, 0.1f, 1}, {0.8f, 0.0f, 0.0f, 1}, {0.6f, 0.0f, 0.0f, 1}),
        entry({1.0f, 0.9f, 0.4f, 1}, {1.0f, 0.8f, 0.0f, 1}, {0.8f, 0.6f, 0.0f, 1}, {0.6f, 0.5f, 0.0f, 1}),
        entry({0.7f, 0.5f, 0.9f, 1}, {0.6f, 0.2f, 0.9f, 1}, {0.4f, 0.1f, 0.6f, 1}, {0.3f, 0.1f, 0.5f, 1}),
    };
    data.Palette.Styles = {
        {"Earth", {0.9f, 0.88f, 0.75f, 1}, {0.5f, 0.4f, 0.2f, 1}, {0.8f, 0.77f, 0.6f, 1}, {0.55f, 0.78f, 0.92f, 1}}};
    MapData map;
    map.Name = "Test";
    map.Style = "Earth";
    map.Levels = {Level(areas)};
    data.Maps = {map};
    // The same level again as the PvP map, far off so that it never lies under the pointer.
    std::vector<AreaPlacement> shifted = areas;
    // A territory at (4,0) ends up at (104,0). The level is built again from the moved placements,
    // so its outlines and camera centre move along.
    for (AreaPlacement& placement : shifted)
        placement.position += glm::vec2(100.0f, 0.0f);
    data.MapPVP = map;
    data.MapPVP.Levels = {Level(shifted)};
    return data;
}

std::vector<Area*> BattleFixture::BuildLevel(const std::vector<AreaPlacement>& areas)
{
    scene = BattleSceneBuilder::Build(world, TestWorld(areas));
    gameplay = scene.gameplay;
    // The tests play both sides by hand; the scene's enemy AIs would act on their own.
    for (AIEnemy* enemy : gameplay->enemies)
        enemy->gameObject->SetActive(false);
    // The AIs are already off when these first frames run, so they cannot act even once.
    Run(2 * Dt);
    std::vector<Area*> built;
    for (Area* area : world.FindObjectsOfType<Area>())
        built.push_back(area);
    // Campaign map first: the PvP copy of the level comes after it.
    built.resize(areas.size());
    // Cuts off the PvP areas. This relies on the search returning the campaign areas first, and in
    // the order of the placements.
    return built;
}

void BattleFixture::StartBattle()
{
    gameplay->Init(true);
    world.Step(Dt);
}

void BattleFixture::Run(float seconds)
{
    // Rounded and not cut, so that a quotient of 11.999 still gives 12 frames. Less than half a
    // frame runs none.
    const int frames = static_cast<int>(std::lround(seconds / Dt));
    for (int i = 0; i < frames; ++i)
        world.Step(Dt);
}

// A pooled unit may still carry values from its last use, so group, source, destination and
// position are all set before it is switched on. It then joins the gameplay's list, where SentTo
// can count it.
Unit* BattleFixture::PlaceUnit(int group, glm::vec3 position, Area* source, Area* destination)
{
    Unit* unit = PoolManager::Instance()->GetObject("Unit")->GetComponent<Unit>();
    unit->SetGroup(group);
    unit->Start = source;
    unit->AreaDestination = destination;
    unit->transform().SetPosition(position);
    unit->gameObject->SetActive(true);
    gameplay->Units.Add(*unit);
    return unit;
}

// Skips the flight: each unit is handed straight to the target without being placed or added to
// the gameplay's list here. All of them arrive with no frame in between.
void BattleFixture::Arrive(Area* target, int group, Area* source, int count)
{
    for (int i = 0; i < count; ++i) {
        Unit* unit = PoolManager::Instance()->GetObject("Unit")->GetComponent<Unit>();
        unit->SetGroup(group);
        unit->Start = source;
        target->OnUnitReachedArea(unit);
    }
}

int BattleFixture::SentTo(const Area* target) const
{
    int count = 0;
    for (const Unit* unit : gameplay->Units)
        count += unit->AreaDestination == target;
    return count;
}
