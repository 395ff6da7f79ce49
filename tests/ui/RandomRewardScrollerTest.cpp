/*
 * Checks the reward wheel: which cells a showing picks, how the idle highlight moves, and how a
 * spin chooses, pays and claims a cell. The RewardWheel fixture builds eight cells and shows the
 * wheel; time then passes only through world.Step. A finished spin is noticed through OnEndAct,
 * which raises the counter that SpinToTheEnd waits on. CurrentActiveItem is an index into Items,
 * and showing the wheel reorders that list, so the tests keep pointers to cells instead of
 * positions.
 */
#include "ui/RandomRewardScroller.h"
#include "ui/AnimFlyCoins.h"
#include "ui/RandomRewardItem.h"
#include "ui/TextCurrency.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "progress/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr float Dt = 0.05f;

// A wheel of eight cells (coins and crystals alternating) without a layout; the scroller is
// shown once built.
class RewardWheel : public ::testing::Test {
protected:
    // The seed reaches the world from here, which lets RewardWheelSeeds run the same wheel with
    // different draws.
    explicit RewardWheel(std::uint32_t seed = 1) : world(seed)
    {
        world.log.SetEcho(false);
        GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
        GameObject* object = world.CreateGameObject("Wheel", canvas);
        // Kept inactive while the fields and cells are filled in: a showing picks and orders the
        // cells, so Items has to be complete before the object is activated.
        object->SetActive(false);
        scroller = object->AddComponent<RandomRewardScroller>();
        scroller->AnimCurve = AnimationCurve::Constant(0, 1, 0.05f);
        scroller->ObjParticleWin = UIFactory::CreateRect(canvas, "ParticleWin")->gameObject;
        scroller->ObjParticleWin->SetActive(false);
        // The first round sets up the coin animation and label, the second the crystal ones.
        for (bool premium : {false, true}) {
            auto* fly = world.CreateGameObject("Fly", canvas)->AddComponent<AnimFlyCoins>();
            fly->EndPoint = UIFactory::CreateRect(canvas, "End");
            auto* label = world.CreateGameObject("Balance", canvas)->AddComponent<TextCurrency>();
            label->IsPremium = premium;
            (premium ? scroller->AnimCrystals : scroller->AnimCoins) = fly;
            (premium ? scroller->TextCrystals : scroller->TextCoins) = label;
        }
        // Coins100 and Gems5 occur twice, so a reward does not identify a cell; compare the item
        // pointers.
        const RandomReward rewards[] = {RandomReward::Coins100, RandomReward::Gems5,    RandomReward::Coins150,
                                        RandomReward::Gems10,   RandomReward::Coins200, RandomReward::Gems15,
                                        RandomReward::Coins100, RandomReward::Gems5};
        for (RandomReward reward : rewards) {
            RectTransform* cell = UIFactory::CreateRect(object, "Cell");
            auto* item = cell->gameObject->AddComponent<RandomRewardItem>();
            item->Reward = reward;
            item->PointAnimFlyStart = cell;
            item->ObjSelected = UIFactory::CreateRect(cell->gameObject, "Selected")->gameObject;
            item->ObjClaimed = UIFactory::CreateRect(cell->gameObject, "Claimed")->gameObject;
            scroller->Items.push_back(item);
        }
        scroller->OnEndAct.Add([this] { ++ends; });
        object->SetActive(true);
    }

    // The active cells in the order of Items, as pointers that stay meaningful when the list is
    // reordered.
    std::vector<RandomRewardItem*> Shown() const
    {
        std::vector<RandomRewardItem*> shown;
        for (RandomRewardItem* item : scroller->Items)
            if (item->gameObject->activeSelf())
                shown.push_back(item);
        return shown;
    }

    // Only the currency of the reward matters here, not its amount, so any coin reward reads the
    // coins and any crystal reward the crystals.
    int Balance(RandomReward reward) const
    {
        return IsCrystalReward(reward) ? Progress::game().Crystals() : Progress::game().Coins();
    }

    // Spins and runs until the reward is claimed; the cell it stopped on.
    RandomRewardItem* SpinToTheEnd()
    {
        const int endsBefore = ends;
        scroller->Spin();
        // At most 400 frames of 0.05 s, or 20 s. A spin that never ends fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 400 && ends == endsBefore; ++frame)
            world.Step(Dt);
        EXPECT_EQ(ends, endsBefore + 1);
        return scroller->Items[scroller->CurrentActiveItem];
    }

    World world;
    RandomRewardScroller* scroller = nullptr;
    int ends = 0;
};

TEST_F(RewardWheel, FiveOfTheCellsShowInANewOrderAtEachShowing)
{
    // Equal orders collapse into one entry, so the size of the set is the number of different
    // orders seen.
    std::set<std::vector<RandomRewardItem*>> orders;
    for (int showing = 0; showing < 4; ++showing) {
        const std::vector<RandomRewardItem*> shown = Shown();
        ASSERT_EQ(shown.size(), 5u);
        // Shown skips inactive cells, so equality with the front of the list also means that the
        // last three are hidden.
        EXPECT_TRUE(std::ranges::equal(shown, std::vector(scroller->Items.begin(), scroller->Items.begin() + 5)))
            << "the first five of the list are the ones on screen";
        // The order among the siblings has to match the list as well, hidden cells included.
        for (std::size_t i = 0; i < scroller->Items.size(); ++i)
            EXPECT_EQ(scroller->Items[i]->gameObject->SiblingIndex(), static_cast<int>(i));
        orders.insert(shown);
        scroller->gameObject->SetActive(false);
        scroller->gameObject->SetActive(true);
    }
    // Two different orders among the four showings are enough, since a random draw may repeat one.
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RewardWheel, TheIdleHighlightStepsOnceASecondOverShownCells)
{
    const int start = scroller->CurrentActiveItem;
    // 20 frames of 0.05 s make the one second after which the highlight must have moved.
    for (int frame = 0; frame < 20; ++frame)
        world.Step(Dt);
    EXPECT_NE(scroller->CurrentActiveItem, start);
    // Twelve more steps over five shown cells go round more than twice, so the wrap from the last
    // shown cell to the first is covered too.
    for (int second = 0; second < 12; ++second) {
        for (int frame = 0; frame < 20; ++frame)
            world.Step(Dt);
        RandomRewardItem* lit = scroller->Items[scroller->CurrentActiveItem];
        EXPECT_TRUE(lit->gameObject->activeSelf());
        // Exactly one cell is lit: the previous one has to go dark when the highlight moves on.
        for (RandomRewardItem* item : scroller->Items)
            EXPECT_EQ(item->ObjSelected->activeSelf(), item == lit);
    }
}

TEST_F(RewardWheel, ASpinPaysTheCellItStopsOnOnceAndASecondSpinSkipsIt)
{
    const int coins = Progress::game().Coins();
    const int crystals = Progress::game().Crystals();
    RandomRewardItem* first = SpinToTheEnd();
    EXPECT_TRUE(first->IsClaimed);
    EXPECT_TRUE(first->ObjClaimed->activeSelf());
    EXPECT_TRUE(first->gameObject->activeSelf());
    EXPECT_EQ(Balance(first->Reward),
              (IsCrystalReward(first->Reward) ? crystals : coins) + RewardAmount(first->Reward));
    // The other currency must stay as it was. If the cell held crystals, this reads the coins and
    // compares them with the coins before the spin.
    EXPECT_EQ(Balance(IsCrystalReward(first->Reward) ? RandomReward::Coins100 : RandomReward::Gems5),
              IsCrystalReward(first->Reward) ? coins : crystals);
    // By the time the end is reported, the win effect is hidden again and the cell is back at its
    // normal size.
    EXPECT_FALSE(scroller->ObjParticleWin->activeSelf());
    EXPECT_FLOAT_EQ(first->transform().localScale.x, 1.0f);

    // One cell is claimed already, so four more spins use up the five shown. Each result is
    // compared with the one just before it.
    for (int spin = 0; spin < 4; ++spin) {
        RandomRewardItem* next = SpinToTheEnd();
        EXPECT_NE(next, first);
        EXPECT_TRUE(next->IsClaimed);
        first = next;
    }
    // Every shown cell is claimed now: a further spin has nowhere to stop and does not start.
    const int before = ends;
    scroller->Spin();
    for (int frame = 0; frame < 200; ++frame)
        world.Step(Dt);
    EXPECT_EQ(ends, before);
}

// Along the five shown cells, a spin of 24 to 27 steps ends 4, 0, 1 or 2 cells after the one lit
// when it starts.
class RewardWheelSeeds : public RewardWheel, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here.
    RewardWheelSeeds() : RewardWheel(GetParam()) { }
};

TEST_P(RewardWheelSeeds, TheStepCountDecidesTheCellAfterTheStart)
{
    // Copied before the spin, so both positions below are measured in the same order.
    const std::vector<RandomRewardItem*> shown = Shown();
    // Has to be read before SpinToTheEnd, which moves CurrentActiveItem.
    RandomRewardItem* lit = scroller->Items[scroller->CurrentActiveItem];
    const auto startAt = std::ranges::find(shown, lit) - shown.begin();
    const auto endAt = std::ranges::find(shown, SpinToTheEnd()) - shown.begin();
    // Adding 5 keeps the difference from going negative: from position 3 to 0 gives (0 - 3 + 5) %
    // 5 = 2. The step counts 24, 25, 26 and 27 leave 4, 0, 1 and 2, so 3 is the one result that
    // must not occur.
    const long cellsAfter = (endAt - startAt + 5) % 5;
    EXPECT_TRUE(cellsAfter == 4 || cellsAfter <= 2) << cellsAfter;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RewardWheelSeeds, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
