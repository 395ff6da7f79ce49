#include "support/BattleFixture.h"

#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/UIPalette.h"
#include "progress/Progress.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// Drags by the pointer, as a player does, on a level of the test's own.
class ForecastDrag : public BattleFixture {
protected:
    explicit ForecastDrag(std::uint32_t seed = 1) : BattleFixture(seed) { }

    Arrow* arrow = nullptr;

    void TearDown() override { Progress::settings().IsForecast = true; }

    glm::vec2 ScreenOf(const Area* area) const
    {
        return glm::vec2(gameplay->GameCamera->WorldToScreenPoint(area->transform().position()));
    }

    // Presses on `from`, moves over `to` and returns the text the arrow's head shows there; the
    // pointer stays down.
    std::string DragOver(const Area* from, const Area* to)
    {
        Input::SimulatePointerDown(ScreenOf(from));
        world.Step(Dt);
        Input::SimulatePointerMove(ScreenOf(to));
        world.Step(Dt);
        return arrow->TextForecast->gameObject->activeSelf() ? arrow->TextForecast->text : "";
    }

    void ReleaseOver(const Area* to)
    {
        Input::SimulatePointerUp(ScreenOf(to));
        world.Step(Dt);
    }
};

TEST(ArrowForecastText, SaysTheOwnerByColourAndSign)
{
    struct Case {
        int owner, count;
        const char* text;
        Color color;
    };
    const Case cases[] = {{1, 7, "+7", UIPalette::Green},
                          {2, 3, "-3", UIPalette::Red},
                          {0, 4, "-4", UIPalette::Red},
                          {1, 0, "=", UIPalette::TextMuted},
                          {3, 0, "=", UIPalette::TextMuted}};
    for (const Case& c : cases) {
        std::string text;
        Color color;
        Arrow::Describe(c.owner, c.count, text, color);
        EXPECT_EQ(text, c.text) << c.owner << " " << c.count;
        EXPECT_EQ(color, c.color) << c.text;
    }
}

class ArrowForecastOnALevel : public ForecastDrag {
protected:
    std::vector<Area*> areas;

    void SetUp() override
    {
        areas = BuildLevel({{{0, 0}, 1}, {{3, 0}, 2}, {{0, 4}, 0}});
        arrow = Arrow::Instance();
        StartBattle();
    }
};

TEST_F(ArrowForecastOnALevel, FollowsThePointerOverAreasAndTheSettingHidesIt)
{
    areas[0]->UnitsCount = 20;
    areas[1]->UnitsCount = 6;
    areas[2]->UnitsCount = 30;
    const std::string onEnemy = DragOver(areas[0], areas[1]);
    EXPECT_EQ(onEnemy[0], '+') << onEnemy << ": twenty take six and what it makes on the way";
    Input::SimulatePointerMove(ScreenOf(areas[2]));
    world.Step(Dt);
    EXPECT_EQ(arrow->TextForecast->text, "-10") << "thirty neutrals, above their cap, make none";
    ReleaseOver(areas[2]);
    EXPECT_FALSE(arrow->TextForecast->gameObject->activeSelf());

    Run(3.0f);
    Progress::settings().IsForecast = false;
    EXPECT_EQ(DragOver(areas[0], areas[1]), "");
    EXPECT_TRUE(arrow->ObjCircleTower->activeSelf()) << "the arrow itself still shows";
    ReleaseOver(areas[1]);
}

// Seeded battles on levels of random areas: enemies send from time to time, then the player
// drags one area onto another and nobody orders anything more until that send's last unit has
// landed. The text at the release must be what the target then holds.
class ArrowForecastAccuracy : public ForecastDrag, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    ArrowForecastAccuracy() : ForecastDrag(GetParam()) { }

    std::mt19937 random{GetParam()};

    int Pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    std::vector<Area*> BuildRandomLevel()
    {
        std::vector<glm::vec2> slots;
        for (int row = -2; row <= 2; ++row)
            for (int column = -1; column <= 1; ++column)
                slots.push_back({3.0f * static_cast<float>(column), 3.0f * static_cast<float>(row)});
        std::shuffle(slots.begin(), slots.end(), random);
        // One enemy group: a fight on the road then always counts a kill of the player's.
        const int groups[] = {1, 1, 2, 2, 0, 0, 2, 0};
        std::vector<AreaPlacement> placements;
        for (int i = 0; i < 8; ++i)
            placements.push_back({slots[i], groups[i]});
        return BuildLevel(placements);
    }

    bool SendWalking(const Area* from, const Area* to) const
    {
        if (from->IsSennding)
            return true;
        for (const Unit* unit : gameplay->Units)
            if (unit->Start == from && unit->AreaDestination == to)
                return true;
        return false;
    }

    // Whether a unit that was walking to the area has left the road short of it: it fell in a fight.
    bool FellOnTheRoad(const std::vector<Unit*>& walkingBefore, const Area* area) const
    {
        const std::vector<Unit*>& walking = gameplay->Units.List();
        for (const Unit* unit : walkingBefore)
            if (unit->AreaDestination == area && std::find(walking.begin(), walking.end(), unit) == walking.end() &&
                glm::distance(unit->transform().position(), area->transform().position()) > 0.01f)
                return true;
        return false;
    }

    std::string Holding(const Area* area) const
    {
        std::string text;
        Color color;
        Arrow::Describe(area->GroupID, area->UnitsCount, text, color);
        return text;
    }
};

TEST_P(ArrowForecastAccuracy, TheTextAtTheReleaseIsWhatTheTargetHoldsWhenTheLastWaveLands)
{
    std::vector<Area*> areas = BuildRandomLevel();
    arrow = Arrow::Instance();
    StartBattle();
    int releases = 0, equal = 0, sameOwner = 0, fought = 0;
    for (int round = 0; round < 30 && gameplay->IsGameActive; ++round) {
        Run(0.2f * static_cast<float>(1 + Pick(10)));
        // Units on the road: an enemy area sends somewhere now and then.
        for (Area* area : areas)
            if (area->GroupID >= 2 && area->UnitsCount > 0 && Pick(8) == 0)
                area->SendUnitsToArea(areas[Pick(static_cast<int>(areas.size()))]);
        Run(0.1f * static_cast<float>(Pick(10)));
        std::vector<Area*> own;
        for (Area* area : areas)
            if (area->GroupID == 1 && !area->IsSennding && area->UnitsCount > 0)
                own.push_back(area);
        if (own.empty())
            continue;
        Area* from = own[Pick(static_cast<int>(own.size()))];
        Area* to = areas[Pick(static_cast<int>(areas.size()))];
        if (to == from)
            continue;
        const std::string shown = DragOver(from, to);
        ReleaseOver(to);
        ASSERT_FALSE(shown.empty());
        bool roadFight = false;
        for (int frame = 0; frame < 1000 && SendWalking(from, to); ++frame) {
            const std::vector<Unit*> walking = gameplay->Units.List();
            world.Step(Dt);
            roadFight = roadFight || FellOnTheRoad(walking, to);
        }
        const std::string held = Holding(to);
        // Fights on the road are beyond the reckoning: it takes every walk as unopposed.
        if (roadFight) {
            ++fought;
            continue;
        }
        ++releases;
        equal += shown == held;
        sameOwner += shown[0] == held[0];
        if (shown != held)
            std::printf("seed %u round %d: shown %s, held %s\n", GetParam(), round, shown.c_str(), held.c_str());
    }
    std::printf("seed %u: of %d releases %d as forecast, %d with the owner forecast; %d more met a fight on the "
                "road\n",
                GetParam(), releases, equal, sameOwner, fought);
    // The reckoning runs frame by frame as the areas do; what it cannot follow is a target in the
    // middle of its own send, whose garrison it takes as already gone. Who holds the target must
    // be right in nearly every release.
    ASSERT_GE(releases, 10);
    EXPECT_GE(equal * 100, releases * 95);
    EXPECT_GE(sameOwner * 100, releases * 95);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ArrowForecastAccuracy, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}
