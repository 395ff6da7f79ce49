/*
 * Checks the random draws, the rounding and the curves against their edges. Draws are sampled many
 * times from fixed seeds, so a result is the same on every run, while rounding and curves are
 * checked at chosen points where a near miss would show.
 */
#include "engine/core/AnimationCurve.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>

namespace {

TEST(RandomTest, IntegerDrawsExcludeTheUpperBound)
{
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(random.Range(0, 3));
    // The upper bound 3 must never appear, and each of 0, 1 and 2 must have come up. Equal bounds,
    // checked next, give that bound back.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(-3, -2), -3);
}

TEST(RandomTest, FloatDrawsStayWithinBothBounds)
{
    Random random(11);
    // Both start beyond the far end of the range, so the first draw replaces them.
    float low = 10.0f, high = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = random.Range(2.0f, 4.0f);
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 2.0f);
    EXPECT_LE(high, 4.0f);
    EXPECT_LT(low, 2.01f);
    EXPECT_GT(high, 3.99f);
    for (int i = 0; i < 1000; ++i)
        EXPECT_LE(glm::length(random.insideUnitSphere()), 1.0f);
}

TEST(RandomTest, SameSeedSameSequence)
{
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        differs |= va != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(MathTest, RoundsHalvesToEven)
{
    // Halves are exact in a double, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4.
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {62.5, 62}, {2.6, 3}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(MathUtil::RoundToIntHalfEven(value), expected) << value;
}

TEST(AnimationCurveTest, InterpolatesBetweenKeysAndHoldsOutside)
{
    AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.0f), 4.0f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // At the middle the eased curve meets the straight line, so only this point tells the two
    // apart.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
}

}
