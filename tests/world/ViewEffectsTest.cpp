// The small scene components of the world's look: spinning, delayed effects, the texture camera.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "world/ObjRotate.h"
#include "world/ParticleStartDelay.h"
#include "world/RenderReplacementShaderToTexture.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

namespace {

// Steps a small world by hand in ticks of 0.02 seconds and checks three components against the
// time that has passed. Each test builds its objects in the fixture's fresh world and fills in the
// component's fields before the first step, so no step runs on half-set values.
constexpr float Dt = 0.02f;

class ViewEffects : public testing::Test {
protected:
    void Run(float seconds)
    {
        // t gathers rounding error as it adds up; the slack of 1e-4 keeps that from adding a step,
        // so 0.4 seconds is 20 steps, not 21.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Dt)
            world.Step(Dt);
    }

    World world{1};
};

} // namespace

TEST_F(ViewEffects, ObjRotateTurnsInTheWorldAndPulsesItsGroup)
{
    GameObject* parent = world.CreateGameObject("Parent");
    // The parent's angle must not show in the result: a turn counted in the parent's frame would
    // end 30 degrees off.
    parent->transform.localEulerAngles.z = 30.0f;
    GameObject* object = world.CreateGameObject("Spinner", parent);
    ObjRotate* rotate = object->AddComponent<ObjRotate>();
    rotate->RotateSpeed = 90.0f;
    rotate->AlphaSpeed = glm::half_pi<float>();
    rotate->CanvasGroup = object->AddComponent<CanvasGroup>();

    Run(1.0f);
    EXPECT_NEAR(object->transform.RotationZ(), 90.0f, 0.01f);
    EXPECT_NEAR(rotate->CanvasGroup->alpha, 1.0f, 1e-4f); // sin(pi / 2)
    // Time runs on from the first second: at 3 seconds the turn is 3 x 90 = 270 degrees and the
    // sine is at -1, for which the alpha has to be 0.
    Run(2.0f);
    EXPECT_NEAR(object->transform.RotationZ(), 270.0f, 0.01f);
    EXPECT_NEAR(rotate->CanvasGroup->alpha, 0.0f, 1e-4f); // sin(3 pi / 2)
}

TEST_F(ViewEffects, ParticleStartDelayHoldsTheEffectBackEachTimeItIsShown)
{
    GameObject* object = world.CreateGameObject("Effect");
    GameObject* particle = world.CreateGameObject("Particle", object);
    ParticleStartDelay* delay = object->AddComponent<ParticleStartDelay>();
    delay->Particle = particle;
    delay->Delay = 0.5f;

    // The second round starts with the particle already switched on by the first, so it shows that
    // being shown again hides it and restarts the wait.
    for (int shown = 0; shown < 2; ++shown) {
        object->SetActive(false);
        object->SetActive(true);
        EXPECT_FALSE(particle->activeSelf()) << "showing " << shown;
        Run(0.4f);
        EXPECT_FALSE(particle->activeSelf()) << "showing " << shown;
        // 0.6 seconds in all, past the delay of 0.5 by the same margin as the earlier check fell
        // short of it.
        Run(0.2f);
        EXPECT_TRUE(particle->activeSelf()) << "showing " << shown;
    }
}

TEST_F(ViewEffects, TextureCameraReplacesTheChildrenAndNeverTakesOverTheView)
{
    GameObject* object = world.CreateGameObject("Main Camera");
    Camera* view = object->AddComponent<Camera>();
    view->orthographicSize = 7.0f;
    world.CreateGameObject("Old child", object);
    auto* effect = object->AddComponent<RenderReplacementShaderToTexture>();
    effect->background = Color(0.1f, 0.2f, 0.3f);

    Run(2 * Dt);
    // The old child has to be gone by now, not merely joined by the new one; the assert also
    // guards Child(0).
    ASSERT_EQ(object->ChildCount(), 1u);
    EXPECT_EQ(object->Child(0)->name, "Camera_RenderTexture");
    ASSERT_NE(effect->camera, nullptr);
    EXPECT_EQ(effect->camera->orthographicSize, 7.0f);
    EXPECT_EQ(effect->camera->backgroundColor, effect->background);
    EXPECT_EQ(Camera::main(), view);
    EXPECT_EQ(effect->renderTexture.depth, 24);
    EXPECT_GT(effect->renderTexture.width, 0);
    // Height over width is the inverse of the aspect; a size in whole pixels can miss the exact
    // ratio, hence the slack.
    EXPECT_NEAR(static_cast<float>(effect->renderTexture.height) / effect->renderTexture.width, 1.0f / view->aspect(),
                0.01f);
}
