/*
 * Checks the dimming of levels and the camera's glide in a battle scene built from the world data,
 * and a spinning object in a world of its own. For the transition, a test sets CurrentMap and
 * calls Setup, which changes the levels' alphas at once, while the camera arrives over the frames
 * stepped afterwards.
 */
#include "battle/Area.h"
#include "battle/CameraTransitionBetweenLevels.h"
#include "battle/MapSettings.h"
#include "common/GameSettings.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/PolygonRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/window/PlatformServices.h"
#include "scenes/BattleSceneBuilder.h"
#include "world/LevelSettings.h"
#include "world/Map.h"
#include "world/MapsManager.h"
#include "world/ObjRotate.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

namespace {

class CameraTransitionTest : public ::testing::Test {
protected:
    CameraTransitionTest()
    {
        world.log.SetEcho(false);
        PlatformServices::Install(world, saves.path(), GameSettings::Make());
        scene = BattleSceneBuilder::Build(world, WorldDataLoader::Load(TERRITORIES_DATA_DIR "/world"));
        world.Step(0.02f);
        // Only the first map's levels are used, and the test below reads up to index 5, so that
        // map needs at least six.
        levels = MapsManager::Instance()->Maps.front()->Levels;
        scene.mapSettings->levelSettings = levels;
        transition = world.CreateGameObject("Transition")->AddComponent<CameraTransitionBetweenLevels>();
        transition->MainCamera = scene.camera;
        transition->Map = scene.mapSettings;
    }

    // The first area stands for its whole level, which therefore must have one.
    static float AlphaOf(const LevelSettings* level) { return level->Areas.front()->AreaRenderer->color.a; }

    // Declared before the world so that it is destroyed after it: the folder outlives the services
    // that were given its path.
    TempFolder saves{"territories-transition"};
    World world;
    BattleSceneObjects scene;
    std::vector<LevelSettings*> levels;
    CameraTransitionBetweenLevels* transition = nullptr;
};

TEST_F(CameraTransitionTest, DimsEarlierLevelsLessThanLaterOnesAndGlidesToTheLevelCamera)
{
    transition->CurrentMap = 0;
    transition->Setup();
    EXPECT_EQ(AlphaOf(levels[0]), 1.0f);
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_EQ(AlphaOf(levels[i]), 0.15f) << "level " << i;

    // Level 3 was at 0.15 as a later level and must now rise to 0.5, so a repeated Setup has to
    // work from any earlier state.
    transition->CurrentMap = 4;
    transition->Setup();
    EXPECT_EQ(AlphaOf(levels[3]), 0.5f);
    EXPECT_EQ(AlphaOf(levels[4]), 1.0f);
    EXPECT_EQ(AlphaOf(levels[5]), 0.15f);

    // 30 frames of 0.02 s give the glide 0.6 s to finish.
    for (int i = 0; i < 30; ++i)
        world.Step(0.02f);
    const Camera* target = levels[4]->gameObject->GetComponentInChildren<Camera>(true);
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, target->orthographicSize);
    EXPECT_NEAR(scene.camera->transform().position().x, target->transform().position().x, 1e-4);
    EXPECT_NEAR(scene.camera->transform().position().y, target->transform().position().y, 1e-4);
}

TEST(ObjRotateTest, SpinsAndPulsesOnlyWithAGroup)
{
    World world;
    auto* spinner = world.CreateGameObject("Spinner")->AddComponent<ObjRotate>();
    spinner->RotateSpeed = 90.0f;
    world.Step(0.5f);
    world.Step(0.5f);
    EXPECT_FLOAT_EQ(spinner->transform().localEulerAngles.z, 90.0f);
    EXPECT_EQ(spinner->alpha, 0.0f);

    spinner->CanvasGroup = spinner->gameObject->AddComponent<CanvasGroup>();
    spinner->AlphaSpeed = 3.14159265f;
    // The pulse does not follow the world's clock. Half a second at this speed is a phase of pi/2,
    // alpha 1; the 1.5 s the world has run would give sin(3pi/2) = -1, alpha 0.
    world.Step(0.5f);
    EXPECT_NEAR(spinner->CanvasGroup->alpha, 1.0f, 1e-4) << "(sin(pi/2) + 1) / 2";
}

}
