// Checks the committed world data: the level design rules and the geometry a phone player relies on.
#include "world/PolygonMath.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

// Holds the committed world data to its design rules: how many levels there are, who starts where,
// how the enemies grow in number, and whether areas and cameras suit a portrait screen. The tests
// read one WorldData, loaded once by CommittedWorld and never changed, so they can run in any
// order. Ownership rules go through GroupCounts and EnemyGroups, where id 1 is the player and ids
// from 2 up are enemies. Geometry rules go through PolygonMath and InFrame.
constexpr float Portrait = 9.0f / 16.0f;
constexpr float ScreenHeight = 960.0f; // a 540 x 960 window
constexpr float MinTapPixels = 60.0f;
// Where the tower and the count label sit around an area's position.
constexpr glm::vec2 TowerOffset{-0.43f, 0.43f};
constexpr glm::vec2 LabelOffset{0.65f, -0.65f};

const WorldData& CommittedWorld()
{
    // AllMaps hands out pointers into this object, and one test keeps pointers to its shapes;
    // being static, it outlives them all.
    static const WorldData world = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
    return world;
}

// SIZE_MAX stands for "no area", because 0 is a real index: area 0 has to appear in the message.
std::string Name(const MapData& map, std::size_t level, std::size_t area = SIZE_MAX)
{
    return map.Name + " level " + std::to_string(level) + (area == SIZE_MAX ? "" : " area " + std::to_string(area));
}

std::vector<const MapData*> AllMaps()
{
    std::vector<const MapData*> maps;
    for (const MapData& map : CommittedWorld().Maps)
        maps.push_back(&map);
    maps.push_back(&CommittedWorld().MapPVP);
    return maps;
}

// Areas per group id in a level.
std::map<int, int> GroupCounts(const LevelData& level)
{
    std::map<int, int> counts;
    for (const AreaData& area : level.Areas)
        ++counts[area.GroupID];
    return counts;
}

// Counts the distinct enemy ids, not their areas: ids 0, 1, 2, 2, 3 give 2. It relies on
// GroupCounts holding a key just for groups that own an area, so it builds a fresh map instead of
// taking one that a lookup with [] may have added zeros to.
int EnemyGroups(const LevelData& level)
{
    std::map<int, int> counts = GroupCounts(level);
    return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](auto& c) { return c.first >= 2; }));
}

// Size is half the height of the view, and the half width follows from the portrait ratio: size 8
// reaches 8 up and down and 4.5 to each side. A point exactly on the edge counts as in frame.
bool InFrame(const CameraData& camera, glm::vec2 p)
{
    return std::abs(p.x - camera.Position.x) <= camera.Size * Portrait &&
           std::abs(p.y - camera.Position.y) <= camera.Size;
}

} // namespace

TEST(WorldData, TwoCampaignMapsOfThirteenLevelsAndAPvPMap)
{
    // Asserted because the next lines index both maps.
    ASSERT_EQ(CommittedWorld().Maps.size(), 2u);
    EXPECT_EQ(CommittedWorld().Maps[0].Style, "Earth");
    EXPECT_EQ(CommittedWorld().Maps[1].Style, "Mars");
    for (const MapData& map : CommittedWorld().Maps)
        EXPECT_EQ(map.Levels.size(), 13u) << map.Name;
    EXPECT_GE(CommittedWorld().MapPVP.Levels.size(), 6u);
}

TEST(WorldData, EveryLevelHasOnePlayerAreaAndEnemiesInGroupOrder)
{
    for (const MapData* map : AllMaps())
        for (std::size_t l = 0; l < map->Levels.size(); ++l) {
            std::map<int, int> counts = GroupCounts(map->Levels[l]);
            // Looking up a missing id adds it with a count of 0, so a level without a player area
            // fails here as 0 against 1.
            EXPECT_EQ(counts[1], 1) << Name(*map, l);
            // The count doubles as the highest id allowed: with groups 2 and 4 it is 2, so the
            // loop below looks for 2 and 3 and fails on 3.
            int groups = EnemyGroups(map->Levels[l]);
            EXPECT_GE(groups, 1) << Name(*map, l);
            // The enemy controllers play groups 2, 3 and 4 in that order: a level with two
            // enemies uses 2 and 3.
            for (int g = 2; g < 2 + groups; ++g)
                EXPECT_GT(counts[g], 0) << Name(*map, l) << " group " << g;
        }
}

TEST(WorldData, PvPLevelsStartFourSidesOnOneAreaEach)
{
    for (std::size_t l = 0; l < CommittedWorld().MapPVP.Levels.size(); ++l) {
        std::map<int, int> counts = GroupCounts(CommittedWorld().MapPVP.Levels[l]);
        for (int g = 1; g <= 4; ++g)
            EXPECT_EQ(counts[g], 1) << Name(CommittedWorld().MapPVP, l) << " group " << g;
        // Beyond the four sides a level needs at least one area of group 0.
        EXPECT_GT(counts[0], 0) << Name(CommittedWorld().MapPVP, l);
    }
}

TEST(WorldData, CampaignStartsGentleAndGrowsHarder)
{
    const MapData& first = CommittedWorld().Maps[0];
    for (std::size_t l = 0; l < 3; ++l) {
        const LevelData& level = first.Levels[l];
        EXPECT_EQ(EnemyGroups(level), 1) << Name(first, l);
        EXPECT_LE(level.Areas.size(), 7u) << Name(first, l);
        for (const AreaData& area : level.Areas)
            if (area.GroupID >= 2) {
                EXPECT_GE(area.AISettings.WaitTime, 7.0f) << Name(first, l);
                EXPECT_FALSE(area.AISettings.CanAttackFirst) << Name(first, l);
            }
    }
    // How quickly the enemies act is tuned level by level against the measured curve
    // (CampaignCurveTest), so it may ease off where a level's shape is hard.
    for (const MapData& map : CommittedWorld().Maps) {
        // Each level is compared with the one before it on the same map, so the number of enemies
        // may stay or rise but not drop. The second map starts afresh and may open with fewer than
        // the first ended with.
        for (std::size_t l = 1; l < map.Levels.size(); ++l)
            EXPECT_GE(EnemyGroups(map.Levels[l]), EnemyGroups(map.Levels[l - 1])) << Name(map, l);
        const LevelData& last = map.Levels.back();
        EXPECT_EQ(EnemyGroups(last), 3) << map.Name;
        EXPECT_GE(last.Areas.size(), 12u) << map.Name;
    }
}

TEST(WorldData, TutorialMovesStartOnThePlayersArea)
{
    const MapData& first = CommittedWorld().Maps[0];
    for (std::size_t l = 0; l < 3; ++l) {
        const LevelData& level = first.Levels[l];
        // Must stop the test on failure, since the next lines dereference the optional. From and
        // To are indices into the level's own areas.
        ASSERT_TRUE(level.Tutorial) << Name(first, l);
        EXPECT_EQ(level.Areas[static_cast<std::size_t>(level.Tutorial->From)].GroupID, 1) << Name(first, l);
        EXPECT_NE(level.Areas[static_cast<std::size_t>(level.Tutorial->To)].GroupID, 1) << Name(first, l);
    }
}

TEST(WorldData, NoTwoAreasOfAMapOverlap)
{
    for (const MapData* map : AllMaps()) {
        struct Entry {
            const std::vector<glm::vec2>* shape;
            std::string name;
        };
        // Areas of all the map's levels go into one list, because the levels lie side by side on
        // the same map and must not overlap across levels either.
        std::vector<Entry> all;
        for (std::size_t l = 0; l < map->Levels.size(); ++l)
            for (std::size_t a = 0; a < map->Levels[l].Areas.size(); ++a)
                all.push_back({&map->Levels[l].Areas[a].Shape, Name(*map, l, a)});
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_TRUE(PolygonMath::IsSimple(*all[i].shape)) << all[i].name;
            // Starting after i meets each pair once and keeps an area from being tested against
            // itself.
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(PolygonMath::Overlap(*all[i].shape, *all[j].shape))
                    << all[i].name << " and " << all[j].name;
        }
    }
}

TEST(WorldData, AreasAreBigEnoughToTapAndHoldTheirTowerAndLabel)
{
    for (const MapData* map : AllMaps())
        for (std::size_t l = 0; l < map->Levels.size(); ++l) {
            const LevelData& level = map->Levels[l];
            // The screen height covers twice the camera size: at size 8, 960 pixels span 16 units,
            // or 60 pixels per unit.
            float pixelsPerUnit = ScreenHeight / (2.0f * level.CameraForLevel.Size);
            for (std::size_t a = 0; a < level.Areas.size(); ++a) {
                const AreaData& area = level.Areas[a];
                // Checked first because the distance to the boundary means room to tap just when
                // the position lies inside the shape.
                ASSERT_TRUE(PolygonMath::Contains(area.Shape, area.Position)) << Name(*map, l, a);
                // The diameter of the largest circle around the position that fits the area: at 60
                // pixels per unit, a distance of 0.5 gives exactly the 60 pixels required.
                float across = 2.0f * PolygonMath::DistanceToBoundary(area.Shape, area.Position) * pixelsPerUnit;
                EXPECT_GE(across, MinTapPixels) << Name(*map, l, a);
                EXPECT_TRUE(PolygonMath::Contains(area.Shape, area.Position + TowerOffset)) << Name(*map, l, a);
                EXPECT_TRUE(PolygonMath::Contains(area.Shape, area.Position + LabelOffset)) << Name(*map, l, a);
            }
        }
}

TEST(WorldData, LevelCamerasFrameTheirLevelsAndTheMapCameraFramesAll)
{
    for (const MapData* map : AllMaps())
        for (std::size_t l = 0; l < map->Levels.size(); ++l)
            for (std::size_t a = 0; a < map->Levels[l].Areas.size(); ++a)
                for (glm::vec2 p : map->Levels[l].Areas[a].Shape) {
                    // Testing the corners is enough: the frame is a rectangle, so an edge between
                    // two points in it stays in it.
                    EXPECT_TRUE(InFrame(map->Levels[l].CameraForLevel, p)) << Name(*map, l, a);
                    EXPECT_TRUE(InFrame(map->CameraMap, p)) << Name(*map, l, a) << " in the map view";
                }
}
