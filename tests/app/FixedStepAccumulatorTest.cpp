#include "app/FixedStepAccumulator.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

// A display that stutters between 8 and 50 ms a frame: no time is lost or made up, only held
// over to the next frame, so the battle's clock follows the real one to within a step.
TEST(FixedStepAccumulator, IrregularFrameTimesPayForTheirStepsExactly)
{
    FixedStepAccumulator accumulator;
    std::mt19937 random(29);
    std::uniform_real_distribution<double> frame(0.008, 0.050);
    double real = 0.0;
    long steps = 0;
    for (int i = 0; i < 5000; ++i) {
        const double seconds = frame(random);
        real += seconds;
        const int paid = accumulator.Add(seconds);
        EXPECT_LE(paid, 3) << "50 ms never pays for more than three steps";
        steps += paid;
    }
    EXPECT_NEAR(steps * double(accumulator.Step()), real, accumulator.Step());
    EXPECT_LT(accumulator.Pending(), accumulator.Step());
}

TEST(FixedStepAccumulator, OddFramesAreIgnored)
{
    FixedStepAccumulator accumulator;
    for (double odd : {-1.0, 0.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_EQ(accumulator.Add(odd), 0) << odd;
    EXPECT_EQ(accumulator.Pending(), 0.0);
}

}
