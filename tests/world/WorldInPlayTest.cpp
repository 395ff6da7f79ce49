// The committed world built into the battle scene: how the world controller paints, addresses and
// restores its levels, and the view tools around it.
#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/BattleTemplates.h"
#include "battle/CameraTransitionBetweenLevels.h"
#include "battle/GameplayManager.h"
#include "battle/MapSettings.h"
#include "battle/PaletteColor.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextRasterizer.h"
#include "progress/Progress.h"
#include "scenes/BattleSceneBuilder.h"
#include "world/ColorSettingsGlobal.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"
#include "world/PolygonMath.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace {

// Builds the battle scene from the committed world for each test and compares what the scene shows
// with the data it was built from. Campaign tests set Progress::game().CurrentLevel first and then
// call SetupWorld for the menu or Init(true) for a battle, because the level is chosen from that
// number; Init(false) starts a PvP battle instead. Painting sums up each level's colours in one
// word, and ExpectLevelInPlay follows a level from Init to Reset. The remaining tests cover the
// count labels and the camera's glide between levels.
constexpr float Dt = 0.02f;

// Blends land a hair off their ends, so colours compare by eye, not by bit.
bool Near(const Color& a, const Color& b)
{
    // Far below one step of an 8-bit channel (1/255 is 0.0039), so it forgives rounding but no
    // real difference in colour.
    constexpr float Tolerance = 1e-4f;
    return std::abs(a.r - b.r) < Tolerance && std::abs(a.g - b.g) < Tolerance && std::abs(a.b - b.b) < Tolerance &&
           std::abs(a.a - b.a) < Tolerance;
}

class WorldInPlay : public testing::Test {
protected:
    void SetUp() override
    {
        data = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
        scene = BattleSceneBuilder::Build(world, data);
        // Nothing here plays a battle out; the enemies would only add moves.
        for (AIEnemy* enemy : scene.gameplay->enemies)
            enemy->gameObject->SetActive(false);
        // The enemies are switched off before this first run, so they get no step here in which to
        // act.
        Run(2 * Dt);
    }

    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += Dt)
            world.Step(Dt);
    }

    Map& CampaignMap(int index) { return *MapsManager::Instance()->Maps[static_cast<std::size_t>(index)]; }

    // Which colours each level of a map shows: all the player's, all their owners', all the
    // idle default, or a mix.
    std::vector<std::string> Painting(const Map& map)
    {
        const Color player = ToColor(ColorSettingsGlobal::Instance()->GetColor(1).colorAreaFull);
        const Color idle = ToColor(scene.gameplay->MapSettingsCached->ColorDefaultEarth);
        std::vector<std::string> result;
        for (const LevelSettings* level : map.Levels) {
            // The flags start true and one area that differs clears them, so a level counts as
            // painted in a colour only if all its areas agree.
            bool allPlayer = true, allOwners = true, allIdle = true;
            for (const Area* area : level->Areas) {
                const Color shown = area->AreaRenderer->color;
                allPlayer = allPlayer && Near(shown, player);
                allOwners = allOwners && Near(shown, ToColor(area->colorSettings().colorAreaFull));
                allIdle = allIdle && Near(shown, idle);
            }
            // "player" and "owners" each require the other to be false: if all areas belonged to
            // group 1 both would hold, and the colours could not tell a conquered level from one
            // showing its sides.
            result.push_back(allPlayer && !allOwners   ? "player"
                             : allOwners && !allPlayer ? "owners"
                             : allIdle                 ? "default"
                                                       : "mixed");
        }
        return result;
    }

    void ExpectLevelInPlay(int campaignLevel, int map, int index)
    {
        // Has to come before Init, which picks the level from this number.
        Progress::game().CurrentLevel = campaignLevel;
        scene.gameplay->Init(true);
        const LevelSettings& level = *CampaignMap(map).Levels[static_cast<std::size_t>(index)];
        const LevelData& designed = data.Maps[static_cast<std::size_t>(map)].Levels[static_cast<std::size_t>(index)];
        // Compares pointers, so the battle must hold the level's own areas in the same order. The
        // loop below relies on that order to match each area with its design by index.
        ASSERT_EQ(scene.gameplay->Areas, level.Areas) << "level " << campaignLevel;
        for (std::size_t a = 0; a < designed.Areas.size(); ++a) {
            EXPECT_TRUE(level.Areas[a]->IsActivated);
            EXPECT_EQ(level.Areas[a]->GroupID, designed.Areas[a].GroupID);
            EXPECT_EQ(level.Areas[a]->aISettings.WaitTime, designed.Areas[a].AISettings.WaitTime);
        }
        // The view jumps to the level's own camera, well inside the whole-map view.
        EXPECT_EQ(scene.camera->orthographicSize, designed.CameraForLevel.Size);
        EXPECT_EQ(glm::vec2(scene.camera->transform().position()), designed.CameraForLevel.Position);
        EXPECT_LT(scene.camera->orthographicSize, data.Maps[static_cast<std::size_t>(map)].CameraMap.Size);

        // Puts the level away again, so the helper can be called twice in a row on one scene.
        scene.gameplay->Reset();
        for (const Area* area : level.Areas)
            EXPECT_FALSE(area->IsActivated) << "level " << campaignLevel;
    }

    World world{1};
    WorldData data;
    BattleSceneObjects scene;
};

// The box a count of three digits covers on the map, around the label's position.
PolygonMath::Bounds CountBox(const TextLabel& label, glm::vec2 at)
{
    // Drawn at 82 % of the line height: at this size a pixel is a hundredth of the line.
    TextStyle style;
    // Measuring must use the size and weight the label is drawn with, or the box would not match
    // the text on the map.
    style.pixelSize = 82;
    style.bold = true;
    // Measure gives pixels, and 100 of them make one line of label.size units. A text 150 pixels
    // wide on a label of size 0.8 has a half width of 150 x 0.5 x 0.8 / 100 = 0.6.
    const glm::vec2 half = glm::vec2(TextRasterizer::Measure(style, "100")) * (0.5f * label.size / 100.0f);
    return {at - half, at + half};
}

// One separating axis is enough, and boxes that just touch count as apart: one ending at x = 1 is
// clear of one starting there.
bool Apart(const PolygonMath::Bounds& a, const PolygonMath::Bounds& b)
{
    return a.Max.x <= b.Min.x || b.Max.x <= a.Min.x || a.Max.y <= b.Min.y || b.Max.y <= a.Min.y;
}

std::vector<std::string> Repeat(std::size_t count, const std::string& kind)
{
    return std::vector<std::string>(count, kind);
}

} // namespace

TEST_F(WorldInPlay, MenuAtLevelFiveShowsFiveConqueredLevelsTheNextWithItsSidesAndTheRestIdle)
{
    Progress::game().CurrentLevel = 5;
    scene.mapSettings->SetupWorld();
    // Levels count from 0, so 5 means that 0 to 4 are won and 5 is next: 5 + 1 + 7 entries make up
    // the map's 13 levels.
    std::vector<std::string> expected = Repeat(5, "player");
    expected.push_back("owners");
    for (std::size_t i = 6; i < 13; ++i)
        expected.push_back("default");
    EXPECT_EQ(Painting(CampaignMap(0)), expected);
}

TEST_F(WorldInPlay, MenuAtLevelThirteenMovesToTheSecondMapWithOnlyItsFirstLevelShowingSides)
{
    // The first map holds levels 0 to 12, so 13 is level 0 of the second. None of that map is won
    // yet, hence no "player" entry below.
    Progress::game().CurrentLevel = 13;
    scene.mapSettings->SetupWorld();
    world.Step(Dt);
    std::vector<std::string> expected = Repeat(13, "default");
    expected[0] = "owners";
    EXPECT_EQ(Painting(CampaignMap(1)), expected);
    EXPECT_TRUE(CampaignMap(1).gameObject->activeSelf());
    EXPECT_FALSE(CampaignMap(0).gameObject->activeSelf());
}

TEST_F(WorldInPlay, LevelsBeyondTheCampaignRepeatTheSecondMap)
{
    // The two maps hold levels 0 to 25, so 26 is the first beyond them. 26 to 38 run through the
    // second map's 13 levels again: 26 leads to index 0 and 38 to index 12.
    ExpectLevelInPlay(26, 1, 0);
    ExpectLevelInPlay(38, 1, 12);
}

TEST_F(WorldInPlay, ABattleDimsTheRestOfItsMap)
{
    Progress::game().CurrentLevel = 2;
    scene.gameplay->Init(true);
    // No step is run after Init, so the dimming has to be in place at once.
    for (std::size_t l = 0; l < CampaignMap(0).Levels.size(); ++l)
        for (const Area* area : CampaignMap(0).Levels[l]->Areas)
            EXPECT_FLOAT_EQ(area->AreaRenderer->color.a, l == 2 ? 1.0f : 0.5f) << "level " << l;
}

TEST_F(WorldInPlay, AFirstPvPMatchShowsTheRestOfItsMapInTheIdleColour)
{
    // Init chooses the PvP level itself, so the test asks afterwards which one is being played
    // instead of assuming it.
    scene.gameplay->Init(false);
    const LevelSettings* played =
        scene.mapSettings->PVPLevelSettings[static_cast<std::size_t>(scene.gameplay->CurrentPVPLevelIndex)];
    for (const LevelSettings* level : MapsManager::Instance()->MapPVP->Levels) {
        // A comparison of pointers: it relies on PVPLevelSettings and the PvP map's Levels naming
        // the same objects.
        if (level == played)
            continue;
        for (const Area* area : level->Areas)
            EXPECT_TRUE(Near(area->AreaRenderer->color, ToColor(scene.gameplay->MapSettingsCached->ColorDefaultEarth)));
    }
}

TEST_F(WorldInPlay, ResetAfterAPvPBattleGivesTheDesignedOwnersBackAndPutsTheLevelAway)
{
    scene.gameplay->Init(false);
    // Kept from before the Reset, so the checks look at the level that was played, whatever Reset
    // does to the index.
    const int index = scene.gameplay->CurrentPVPLevelIndex;
    // A negative index would turn into a huge one in the cast below.
    ASSERT_GE(index, 0);
    const LevelSettings& level = *scene.mapSettings->PVPLevelSettings[static_cast<std::size_t>(index)];
    const LevelData& designed = data.MapPVP.Levels[static_cast<std::size_t>(index)];
    // The battle ends with every area taken by the player.
    for (Area* area : level.Areas) {
        ASSERT_TRUE(area->IsActivated);
        // Overwrites the designed owners, so the groups checked after Reset have to be restored
        // and cannot merely have been left alone.
        area->SetGroup(1);
    }
    scene.gameplay->Reset();
    for (std::size_t a = 0; a < level.Areas.size(); ++a) {
        EXPECT_EQ(level.Areas[a]->GroupID, designed.Areas[a].GroupID) << "area " << a;
        EXPECT_FALSE(level.Areas[a]->IsActivated) << "area " << a;
        EXPECT_EQ(level.Areas[a]->Tower, nullptr) << "area " << a;
    }
}

// A count read on the wrong area misleads the player: every label, three digits wide, stands wholly
// inside its own territory and clear of its tower, on every level of both maps and of PvP.
TEST_F(WorldInPlay, EveryCountLabelStandsInsideItsOwnAreaClearOfTheTower)
{
    // Holds both campaign maps and then PvP, so in a failure message levels 0 to 12 are the first
    // map, 13 to 25 the second, and 26 the first PvP level.
    std::vector<const LevelSettings*> levels;
    for (const Map* map : MapsManager::Instance()->Maps)
        levels.insert(levels.end(), map->Levels.begin(), map->Levels.end());
    levels.insert(levels.end(), MapsManager::Instance()->MapPVP->Levels.begin(),
                  MapsManager::Instance()->MapPVP->Levels.end());
    ASSERT_EQ(levels.size(), 26 + data.MapPVP.Levels.size());
    Progress::game().CurrentLevel = 0;
    scene.gameplay->Init(true);
    // A battle is started to obtain one live label. Its size stands for the labels of all levels,
    // while each area brings its own position and TextOffset.
    const TextLabel& label = *scene.gameplay->Areas.front()->TextCount;
    const glm::vec2 origin = scene.gameplay->Areas.front()->transform().position();
    // Ties the sums below to the real scene: the loop works out each label's place as position
    // plus TextOffset, and this shows a live label standing exactly there.
    EXPECT_EQ(glm::vec2(label.transform().position()), origin + glm::vec2(scene.gameplay->Areas.front()->TextOffset));
    // Readable too: a line of at least 16 pixels on a 540 x 960 screen under the widest view.
    float widestView = 0.0f;
    for (const MapData* map : {&data.Maps[0], &data.Maps[1], &data.MapPVP})
        for (const LevelData& level : map->Levels)
            widestView = std::max(widestView, level.CameraForLevel.Size);
    // The screen shows twice the half height: a label of size 1 under a view of half height 10
    // would be 1 x 960 / 20 = 48 pixels high.
    EXPECT_GE(label.size * 960.0f / (2.0f * widestView), 16.0f) << "view of half height " << widestView;

    for (std::size_t l = 0; l < levels.size(); ++l)
        for (std::size_t a = 0; a < levels[l]->Areas.size(); ++a) {
            const Area& area = *levels[l]->Areas[a];
            const glm::vec2 position = area.transform().position();
            PolygonMath::Polygon shape;
            // The renderer's points are relative to the area, so the position is added to bring
            // them into the same map coordinates as the label's box.
            for (glm::vec2 p : area.AreaRenderer->points)
                shape.push_back(p + position);
            // Sampled at nine points below: corners, middles of the sides and centre. Four corners
            // alone could lie inside while a dent in the outline reaches into the box between
            // them.
            const PolygonMath::Bounds box = CountBox(label, position + glm::vec2(area.TextOffset));
            const std::string name = "level " + std::to_string(l) + " area " + std::to_string(a);
            for (float u : {0.0f, 0.5f, 1.0f})
                for (float v : {0.0f, 0.5f, 1.0f})
                    EXPECT_TRUE(PolygonMath::Contains(shape, glm::mix(box.Min, box.Max, glm::vec2(u, v))))
                        << name << " at " << u << "," << v;
            // These bounds are relative to the area too and need the same shift before the boxes
            // can be compared.
            PolygonMath::Bounds tower = BattleTemplates::TowerBounds();
            tower.Min += position;
            tower.Max += position;
            EXPECT_TRUE(Apart(box, tower)) << name;
        }
}

TEST_F(WorldInPlay, TransitionGlidesGraduallyAndTurnsTheShortWayRound)
{
    CameraTransitionBetweenLevels* transition =
        world.CreateGameObject("Transition")->AddComponent<CameraTransitionBetweenLevels>();
    transition->MainCamera = scene.camera;
    transition->Map = scene.mapSettings;
    // CurrentMap is an index into this list, so 3 picks the same level whose camera is taken as
    // the target below.
    scene.mapSettings->levelSettings = CampaignMap(0).Levels;
    transition->CurrentMap = 3;
    // From 20 degrees to 340: the short way passes 0, not 180.
    scene.camera->transform().localEulerAngles.z = 20.0f;
    Camera* target = CampaignMap(0).Levels[3]->gameObject->GetComponentInChildren<Camera>(true);
    target->transform().localEulerAngles.z = 340.0f;

    // Saved before Setup, since the same camera is the one that moves.
    const float startSize = scene.camera->orthographicSize;
    transition->Setup();
    Run(0.26f);
    // The size must lie strictly between start and target, which rules out a jump straight to the
    // end as well as a camera that has not moved.
    EXPECT_GT(scene.camera->orthographicSize, target->orthographicSize);
    EXPECT_LT(scene.camera->orthographicSize, startSize);
    // The remainder brings the angle into -180 to 180, so 358 counts as -2 and passes just as 2
    // does.
    EXPECT_LT(std::abs(std::remainder(scene.camera->transform().RotationZ(), 360.0f)), 5.0f);
    // With 0.56 seconds gone in all, the glide has to be finished and resting on the target's
    // values.
    Run(0.3f);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, target->orthographicSize);
    // Angles a whole turn apart are the same direction: -20 gives -360 here, whose remainder is 0,
    // just as for 340.
    EXPECT_NEAR(std::remainder(scene.camera->transform().RotationZ() - 340.0f, 360.0f), 0.0f, 0.01f);
}
