/*
 * Checks the timing of the rocking icon: sets of three cycles with a pause, cycles without one,
 * and the ways it starts and stops. The Wiggling fixture gives the icon a tilt of its own and
 * steps the world, while LargestSwing sums up each stretch of time. While wiggling, the icon rests
 * at angle 0; its own tilt returns when it stops.
 */
#include "ui/WiggleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "ui/GameArt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float Dt = 0.02f;

struct Wiggling : ::testing::Test {
    Wiggling()
    {
        world.log.SetEcho(false);
        // Tilted before the effect is added, so the remembered BaseAngle differs from the 0 of the
        // pause.
        icon->transform().localEulerAngles.z = 7.0f;
        wiggle = icon->gameObject->AddComponent<WiggleEffect>();
    }

    float Angle() const { return icon->transform().localEulerAngles.z; }

    // The largest swing over the next seconds, and whether the angle stayed at 0 throughout.
    float LargestSwing(float seconds, bool& stayedStill)
    {
        float largest = 0.0f;
        stayedStill = true;
        // Rounded, because a quotient just under a whole number would lose a frame if cut off.
        for (int i = 0, frames = static_cast<int>(std::lround(seconds / Dt)); i < frames; ++i) {
            world.Step(Dt);
            largest = std::max(largest, std::abs(Angle()));
            stayedStill = stayedStill && Angle() == 0.0f;
        }
        return largest;
    }

    // Declared ahead of canvas and icon, whose initialisers use it; members are initialised in
    // this order.
    World world;
    GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
    Image* icon = UIFactory::CreateIcon(canvas, "Icon", GameArt::Crystal(), 80);
    WiggleEffect* wiggle = nullptr;
};

TEST_F(Wiggling, ASetOfThreeCyclesIsFollowedByAStillSecondThenAnother)
{
    EXPECT_FLOAT_EQ(wiggle->BaseAngle, 7.0f);
    wiggle->Wiggle();
    // A second call while it runs must not disturb the timing measured below.
    wiggle->Wiggle();
    EXPECT_TRUE(wiggle->IsWiggle);
    bool still = false;
    // Three cycles of 0.8 s at speed 5 over curve time 4.
    EXPECT_NEAR(LargestSwing(2.36f, still), wiggle->Amplitude, 1.0f);
    EXPECT_FALSE(still);
    // Moves on to 2.56 s, past the end of the third cycle at 2.4 s. The next 0.7 s end at 3.26 s,
    // inside the pause that lasts until 3.4 s.
    LargestSwing(0.2f, still);
    LargestSwing(0.7f, still);
    EXPECT_TRUE(still) << "the pause between sets";
    EXPECT_GT(LargestSwing(0.6f, still), 10.0f) << "the next set";

    wiggle->StopWiggle();
    EXPECT_FALSE(wiggle->IsWiggle);
    EXPECT_FLOAT_EQ(Angle(), 7.0f);
    world.Step(Dt);
    EXPECT_FLOAT_EQ(Angle(), 7.0f) << "stopped for good";
}

TEST_F(Wiggling, WithoutDelayCyclesRunBackToBackAndHidingStopsAndRestores)
{
    wiggle->NeedDelay = false;
    wiggle->Wiggle();
    bool still = false;
    // Runs past the three cycles; with a delay, the 0.8 s checked next (2.5 s to 3.3 s) would be
    // all pause.
    LargestSwing(2.5f, still);
    EXPECT_GT(LargestSwing(0.8f, still), 10.0f) << "no pause after three cycles";
    icon->gameObject->SetActive(false);
    EXPECT_FALSE(wiggle->IsWiggle);
    EXPECT_FLOAT_EQ(Angle(), 7.0f);
    wiggle->Wiggle();
    EXPECT_FALSE(wiggle->IsWiggle) << "a hidden icon does not start";
}

TEST_F(Wiggling, StartsByItselfWhenShownIfAsked)
{
    // Hidden first, because the flag takes effect at the next showing.
    icon->gameObject->SetActive(false);
    wiggle->NeedWiggleOnEnable = true;
    icon->gameObject->SetActive(true);
    EXPECT_TRUE(wiggle->IsWiggle);
    bool still = false;
    EXPECT_GT(LargestSwing(0.5f, still), 10.0f);
}

}
