/*
 * Steps a world by hand and reads a button's scale to follow its pulse: at rest until started,
 * moving along a curve while running, held at a smaller size between pointer down and up, and back
 * at 1 after a stop.
 */
#include "ui/ButtonAnimatorController.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

namespace {

constexpr float Dt = 0.05f;

TEST(ButtonAnimatorControllerTest, PulsesOnTheSharedClockPausesWhilePressedAndRestsWhenStopped)
{
    World world;
    world.log.SetEcho(false);
    GameObject* canvas = UIFactory::CreateCanvas(world, "Canvas")->gameObject;
    Button* button = UIFactory::CreateButton(canvas, "Chest", "", Color::White());
    auto* pulse = button->gameObject->AddComponent<ButtonAnimatorController>();
    pulse->Curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f); // scale 1 + clock
    const auto scale = [&] { return button->transform().localScale.x; };

    world.Step(Dt);
    EXPECT_FALSE(pulse->IsPulsing());
    pulse->StartAnim(true);
    // The repeated start must not speed the pulse up: eight frames of 0.05 s put the scale near
    // 1.4, while a doubled pace would pass the 1.5 bound.
    pulse->StartAnim(true);
    EXPECT_TRUE(pulse->isAnimation);
    for (int frame = 0; frame < 8; ++frame)
        world.Step(Dt);
    EXPECT_GT(scale(), 1.2f);
    EXPECT_LT(scale(), 1.5f);

    pulse->OnPointerDown({});
    const float pressed = scale();
    EXPECT_FLOAT_EQ(pressed, 0.95f);
    world.Step(Dt);
    world.Step(Dt);
    EXPECT_FLOAT_EQ(scale(), pressed) << "no pulse while pressed";
    pulse->OnPointerUp({});
    for (int frame = 0; frame < 4; ++frame)
        world.Step(Dt);
    // Above 1 again from 0.95, so the release let the pulse go on.
    EXPECT_GT(scale(), 1.0f);

    pulse->StopAnim();
    world.Step(Dt);
    EXPECT_FALSE(pulse->IsPulsing());
    EXPECT_FLOAT_EQ(scale(), 1.0f);
}

} // namespace
