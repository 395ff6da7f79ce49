/*
 * Steps a world by hand and checks effects that live for a while: tweens, music and the glow of a
 * haptic pulse. Tweens move on with each World::Step, so their values can be worked out from the
 * number of steps taken. Music sources share one playing slot, which a successful Play takes over
 * from the source before. Haptic pulses are counted globally and appear in the off-screen frames
 * rendered from the world until enough steps have passed.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "engine/window/Presentation.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr float TweenStep = 0.1f;

TEST(Tween, MovesWithTheDefaultEasingAndCompletesOnce)
{
    World world;
    GameObject* coin = world.CreateGameObject("Coin");
    int completed = 0;
    Tween::MoveLocal(coin->transform, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    for (int i = 0; i < 5; ++i)
        world.Step(TweenStep);
    // Quick then settling: past the middle at half time (0.75 for a quadratic ease-out).
    EXPECT_NEAR(coin->transform.localPosition.x, 7.5f, 1e-3f);
    // Eleven steps in all reach 1.1 seconds, so the end does not hang on how ten additions of 0.1
    // round. The value must stop at 10 and the callback run once despite the extra step.
    for (int i = 0; i < 6; ++i)
        world.Step(TweenStep);
    EXPECT_FLOAT_EQ(coin->transform.localPosition.x, 10.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);

    TweenHandle pop = Tween::Scale(coin->transform, {2, 2, 2}, 1.0f, Ease::Linear);
    world.Step(TweenStep);
    // Linear from scale 1 to 2: one step is a tenth of the way, hence 1.1.
    EXPECT_NEAR(coin->transform.localScale.x, 1.1f, 1e-4f);
    pop.Kill();
    world.Step(TweenStep);
    // Kill leaves the value where it was: it neither jumps to 2 nor goes back to 1.
    EXPECT_NEAR(coin->transform.localScale.x, 1.1f, 1e-4f);
    EXPECT_FALSE(pop.IsActive());
}

TEST(Tween, HeldByAPauseUnlessUnscaledAndGoneWithItsObject)
{
    World world;
    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    RectTransform* icon = UIFactory::CreateRect(canvas->gameObject, "Icon");
    GameObject* other = world.CreateGameObject("Other");
    Tween::MoveAnchored(*icon, {100, 0}, 1.0f, Ease::Linear);
    Tween::MoveLocal(other->transform, {0, 10, 0}, 1.0f, Ease::Linear).Unscaled();
    Time::SetTimeScale(0.0f);
    // At time scale 0 the icon's tween gets no time, while the unscaled one still covers a tenth
    // of its 10 units.
    world.Step(TweenStep);
    EXPECT_FLOAT_EQ(icon->anchoredPosition.x, 0.0f);
    EXPECT_NEAR(other->transform.localPosition.y, 1.0f, 1e-4f);
    // With the pause lifted, only the icon's destruction can hold back its tweens below.
    Time::SetTimeScale(1.0f);

    int completed = 0;
    Tween::Value(*icon, 0, 1, 1.0f, [](float) {}).OnComplete([&] { ++completed; });
    world.Destroy(icon->gameObject);
    world.Step(TweenStep);
    EXPECT_EQ(Tween::ActiveCount(), 1u); // only the one on Other
    // Twelve more steps go past the one second of the Value tween, so its callback would have run
    // by now had it outlived the icon.
    for (int i = 0; i < 12; ++i)
        world.Step(TweenStep);
    EXPECT_EQ(completed, 0);
}

class Music : public ::testing::Test {
protected:
    // Runs before each test body, so the driver is chosen before any source plays. SDL's dummy
    // driver needs no sound device, and the last argument, 0, keeps a driver already set in the
    // environment.
    void SetUp() override { ::setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(Music, PlaysStopsAndOneSourceAtATime)
{
    World world;
    auto* music = world.CreateGameObject("AudioManager")->AddComponent<AudioSource>();
    music->clip = "music/theme.ogg";
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    music->Play(); // already playing: keeps on
    EXPECT_TRUE(music->isPlaying());
    auto* other = world.CreateGameObject("Jingle")->AddComponent<AudioSource>();
    other->clip = "music/theme.ogg";
    other->Play();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(other->isPlaying());
    other->Stop();
    EXPECT_FALSE(other->isPlaying());

    auto* broken = world.CreateGameObject("Broken")->AddComponent<AudioSource>();
    broken->clip = "music/no-such-track.ogg";
    broken->Play();
    EXPECT_FALSE(broken->isPlaying());
    EXPECT_TRUE(world.log.Contains("cannot load the music"));
    // A clip that fails to load must not take the slot: the source playing before it goes on.
    other->Play();
    broken->Play();
    EXPECT_TRUE(other->isPlaying());
}

TEST(Haptics, PulsesAreCountedAndShowAsAnEdgeGlow)
{
    World world;
    world.CreateGameObject("Camera")->AddComponent<Camera>()->backgroundColor = Color::Black();
    EXPECT_EQ(Haptics::PulseCount(), 0u);
    const Bitmap before = Presentation::Of(world).RenderOffscreen();
    Haptics::LightImpact();
    Haptics::LightImpact();
    EXPECT_EQ(Haptics::PulseCount(), 2u);
    const Bitmap during = Presentation::Of(world).RenderOffscreen();
    // Column 2 lies at the left edge and column 270 in the middle of the 540-wide frame, so the
    // glow must tint the border and leave the centre as it was.
    EXPECT_EQ(before.ColorAt(2, 480).ToRgba8(), Color::Black().ToRgba8());
    EXPECT_GT(during.ColorAt(2, 480).r, 0.3f);
    EXPECT_EQ(during.ColorAt(270, 480).ToRgba8(), Color::Black().ToRgba8());
    // 0.3 seconds are enough for the glow to fade out completely.
    for (int i = 0; i < 3; ++i)
        world.Step(0.1f);
    EXPECT_EQ(Presentation::Of(world).RenderOffscreen().ColorAt(2, 480).ToRgba8(), Color::Black().ToRgba8());
}

}
