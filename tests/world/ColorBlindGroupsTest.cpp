// With colour-blind groups on, every level as it is drawn: the groups' territories stay apart for
// every common colour blindness, and each group but neutral shows its pattern.
#include "ai/AIEnemy.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/MapSettings.h"
#include "engine/core/Polygon2D.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/render/Screen.h"
#include "engine/window/Presentation.h"
#include "progress/Progress.h"
#include "scenes/BattleSceneBuilder.h"
#include "support/ColourVision.h"
#include "world/ColorSettingsGlobal.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr float FrameStep = 0.02f;
// One small frame a level keeps the run short; the pattern's marks are still several pixels wide.
constexpr int LevelFrameWidth = 270;
constexpr int LevelFrameHeight = 480;
constexpr double MinGroupDistance = 12.0;

// What one territory shows on the frame.
struct TerritoryFill {
    int group;
    std::uint32_t colour; // the commonest pixel inside it: its fill
    double patternShare; // of its pixels, those in the group's pattern shade
    std::string where;
};

bool CloseColours(std::uint32_t a, std::uint32_t b)
{
    constexpr int Slack = 3; // of 255, for blending at the marks' edges
    for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > Slack)
            return false;
    return true;
}

class ColorBlindGroups : public testing::Test {
protected:
    void SetUp() override
    {
        previousSize = Screen::size();
        Screen::SetSize(LevelFrameWidth, LevelFrameHeight);
        world.log.SetEcho(false);
        data = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
        scene = BattleSceneBuilder::Build(world, data);
        // Only the first frame of each battle is looked at; nobody needs to move.
        for (AIEnemy* enemy : scene.gameplay->enemies)
            enemy->gameObject->SetActive(false);
        Progress::settings().IsColorBlindGroups = true;
        Run(2 * FrameStep);
    }

    void TearDown() override
    {
        Progress::settings().IsColorBlindGroups = false;
        Screen::SetSize(static_cast<int>(previousSize.x), static_cast<int>(previousSize.y));
    }

    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += FrameStep)
            world.Step(FrameStep);
    }

    // The level in play drawn once, each of its territories read back from the frame.
    void Look(const std::string& level)
    {
        Run(2 * FrameStep);
        const Bitmap frame = Presentation::Of(world).RenderOffscreen();
        ASSERT_FALSE(frame.Empty());
        const float toPixels = static_cast<float>(frame.width()) / Screen::size().x;
        for (std::size_t a = 0; a < scene.gameplay->Areas.size(); ++a) {
            const Area& area = *scene.gameplay->Areas[a];
            std::vector<glm::vec2> outline;
            for (glm::vec2 p : area.AreaRenderer->points)
                outline.push_back(
                    glm::vec2(scene.camera->WorldToScreenPoint(area.transform().position() + glm::vec3(p, 0.0f))) *
                    toPixels);
            fills.push_back(Read(frame, outline, area.GroupID, level + " area " + std::to_string(a)));
        }
    }

    // Pixels well inside the outline, clear of its anti-aliased edge and the drawn outline.
    static TerritoryFill Read(const Bitmap& frame, const std::vector<glm::vec2>& outline, int group,
                              const std::string& where)
    {
        constexpr float Clear = 3.0f;
        glm::vec2 low{1e9f}, high{-1e9f};
        for (glm::vec2 p : outline) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        std::map<std::uint32_t, int> counts;
        std::vector<std::uint32_t> inside;
        for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(frame.height(), static_cast<int>(high.y) + 1);
             ++y)
            for (int x = std::max(0, static_cast<int>(low.x));
                 x < std::min(frame.width(), static_cast<int>(high.x) + 1); ++x) {
                const glm::vec2 centre{x + 0.5f, y + 0.5f};
                bool clear = true;
                for (glm::vec2 step :
                     {glm::vec2(Clear, 0), glm::vec2(-Clear, 0), glm::vec2(0, Clear), glm::vec2(0, -Clear)})
                    clear = clear && Polygon2D::Contains(outline, centre + step);
                if (!clear)
                    continue;
                inside.push_back(frame.At(x, y));
                ++counts[inside.back()];
            }
        TerritoryFill fill{group, 0, 0.0, where};
        if (inside.empty())
            return fill;
        fill.colour = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                      })->first;
        const Color seen = Color::FromRgba8(fill.colour);
        const glm::vec4 mark = ColorSettingsGlobal::PatternShade({seen.r, seen.g, seen.b, 1.0f});
        const std::uint32_t shade = Color(mark.r, mark.g, mark.b).ToRgba8();
        const auto marked =
            std::count_if(inside.begin(), inside.end(), [&](std::uint32_t c) { return CloseColours(c, shade); });
        fill.patternShare = static_cast<double>(marked) / static_cast<double>(inside.size());
        return fill;
    }

    World world{1};
    WorldData data;
    BattleSceneObjects scene;
    glm::vec2 previousSize{0.0f};
    std::vector<TerritoryFill> fills;
};

}

TEST_F(ColorBlindGroups, EveryPairOfGroupsStaysApartOnEveryLevelForEveryKindOfVision)
{
    for (int level = 0; level < 26; ++level) {
        Progress::game().CurrentLevel = level;
        scene.gameplay->Init(true);
        Look("campaign level " + std::to_string(level));
        scene.gameplay->Reset();
    }
    // A match takes a level at random: play until each has been drawn.
    std::set<int> seen;
    for (int match = 0; match < 400 && seen.size() < data.MapPVP.Levels.size(); ++match) {
        scene.gameplay->Init(false);
        if (seen.insert(scene.gameplay->CurrentPVPLevelIndex).second)
            Look("pvp level " + std::to_string(scene.gameplay->CurrentPVPLevelIndex));
        scene.gameplay->Reset();
    }
    EXPECT_EQ(seen.size(), data.MapPVP.Levels.size());

    std::set<int> groups;
    for (const TerritoryFill& fill : fills) {
        groups.insert(fill.group);
        // The marks must reach the screen too: where colour alone is not enough, they tell.
        if (fill.group == 0)
            EXPECT_LT(fill.patternShare, 0.02) << fill.where << " is neutral and plain";
        else
            EXPECT_GT(fill.patternShare, 0.12) << fill.where << " of group " << fill.group << " shows no pattern";
    }
    EXPECT_EQ(groups, (std::set<int>{0, 1, 2, 3, 4})) << "every group the maps use is drawn";

    for (ColourVision::Kind kind : ColourVision::Kinds) {
        double smallest = 1e9;
        std::string pair;
        for (const TerritoryFill& a : fills)
            for (const TerritoryFill& b : fills) {
                if (a.group >= b.group)
                    continue;
                const double d = ColourVision::Distance(Color::FromRgba8(a.colour), Color::FromRgba8(b.colour), kind);
                if (d < smallest) {
                    smallest = d;
                    pair = a.where + " (group " + std::to_string(a.group) + ") and " + b.where + " (group " +
                           std::to_string(b.group) + ")";
                }
            }
        EXPECT_GE(smallest, MinGroupDistance) << ColourVision::Name(kind) << ": " << pair;
        RecordProperty(std::string(ColourVision::Name(kind)), std::to_string(smallest));
    }
}

// Switched on the settings page, the map behind the menu shows it at once, not after a battle.
TEST_F(ColorBlindGroups, TheMenusMapIsPaintedAgainWhenTheSwitchChanges)
{
    ASSERT_EQ(Progress::game().CurrentLevel, 0);
    const LevelSettings& next = *MapsManager::Instance()->Maps[0]->Levels[0];
    auto expectPainted = [&](bool on) {
        for (const Area* area : next.Areas) {
            const FillPattern expected = on ? ColorSettingsGlobal::PatternOf(area->GroupID) : FillPattern::None;
            EXPECT_EQ(area->AreaRenderer->pattern, expected) << "group " << area->GroupID << (on ? " on" : " off");
            const glm::vec4 full = area->colorSettings().colorAreaFull;
            // A blend a hair off its end: compared as drawn, in whole steps of 255.
            EXPECT_EQ(area->AreaRenderer->color.ToRgba8(), Color(full.r, full.g, full.b, full.a).ToRgba8())
                << "group " << area->GroupID;
        }
    };
    expectPainted(true);
    Progress::settings().IsColorBlindGroups = false;
    Run(FrameStep);
    expectPainted(false);
    Progress::settings().IsColorBlindGroups = true;
    Run(FrameStep);
    expectPainted(true);
}
