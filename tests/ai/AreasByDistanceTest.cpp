// The enemies and bots look at areas nearest first; equally near areas must keep the level's
// order, or their choices (and every recorded battle) change.
#include "support/BattleFixture.h"

#include "ai/AreasByDistance.h"
#include "battle/Area.h"

namespace {

class AreasByDistanceTest : public BattleFixture { };

TEST_F(AreasByDistanceTest, NearestFirstAndEquallyNearInListOrder)
{
    const std::vector<Area*> areas =
        BuildLevel({{{3, 0}, 0}, {{0, 3}, 0}, {{-1, 0}, 0}, {{0, -3}, 0}, {{6, 0}, 0}, {{-3, 0}, 0}});
    AreasByDistanceFrom byDistance(areas);
    EXPECT_EQ(byDistance.From({0, 0, 0}),
              (std::vector<Area*>{areas[2], areas[0], areas[1], areas[3], areas[5], areas[4]}));
    // The same object orders again from another point.
    EXPECT_EQ(byDistance.From({6, 0, 0}),
              (std::vector<Area*>{areas[4], areas[0], areas[1], areas[3], areas[2], areas[5]}));
    EXPECT_EQ(AreasByDistance(areas, {6, 0, 0}), byDistance.From({6, 0, 0}));
}

}
