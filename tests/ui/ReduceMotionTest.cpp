/*
 * Runs a pulsing button and a rocking icon side by side through the reduced-motion setting, first
 * on and then off. Both effects are asked to start each time, and their flags show whether they
 * did.
 */
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "progress/Progress.h"
#include "ui/ButtonAnimatorController.h"
#include "ui/GameArt.h"
#include "ui/WiggleEffect.h"

#include <gtest/gtest.h>

namespace {

// With the setting on, nothing that only draws the eye moves: buttons do not pulse, icons do not
// rock; turned off again, both start as before.
TEST(ReduceMotion, StopsPulsesAndWiggles)
{
    World world;
    world.log.SetEcho(false);
    GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
    Button* button = UIFactory::CreateButton(canvas, "Chest", "", Color::White());
    auto* pulse = button->gameObject->AddComponent<ButtonAnimatorController>();
    Image* icon = UIFactory::CreateIcon(canvas, "Icon", GameArt::Coin(), 100);
    auto* wiggle = icon->gameObject->AddComponent<WiggleEffect>();
    world.Step(0.02f);

    Progress::settings().IsReduceMotion = true;
    pulse->StartAnim(true);
    wiggle->Wiggle();
    // 0.4 s of frames give a wrongly started effect time to move something; scale 1 and angle 0
    // are the resting values.
    for (int frame = 0; frame < 20; ++frame)
        world.Step(0.02f);
    EXPECT_FALSE(pulse->IsPulsing());
    EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.0f);
    EXPECT_FALSE(wiggle->IsWiggle);
    EXPECT_FLOAT_EQ(icon->transform().localEulerAngles.z, 0.0f);

    // Also leaves the shared setting off for tests that run later in the same process.
    Progress::settings().IsReduceMotion = false;
    pulse->StartAnim(true);
    wiggle->Wiggle();
    // No frame is needed in between: both report running straight after the call.
    EXPECT_TRUE(pulse->IsPulsing());
    EXPECT_TRUE(wiggle->IsWiggle);
}

}
