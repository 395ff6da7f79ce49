/*
 * Runs the main scene on a store in a scratch folder. The constructor only prepares the world, so
 * Load has to come before Press, Shown or Interactable can find scene objects. A test then moves
 * the game on with Press and Run and looks at it by scene path.
 */
#pragma once
#include "common/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Button.h"
#include "scenes/MainScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The main scene as the game builds it, on a save in a scratch folder, driven by frames and by
// presses at scene paths as a player would.
class MainSceneFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 0.02f;

    MainSceneFixture(const std::string& folderName, std::uint32_t seed) : folder(folderName), world(seed)
    {
        world.log.SetEcho(false);
        world.SetService(std::make_unique<KeyValueStore>(KeyValueStore::FileIn(folder.path())));
    }

    void Load()
    {
        MainScene::Register(world);
        world.LoadScene(SceneNames::MainScene);
        Run(3.0f);
    }

    void Run(float seconds)
    {
        // Drops a part frame: 0.05 seconds is 2.5 frames and steps two.
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i)
            world.Step(Dt);
    }

    void Press(const char* path)
    {
        // A missing path ends this method before the tap, but the calling test carries on.
        ASSERT_NE(world.Find(path), nullptr) << path;
        Input::SimulateTap(path);
        world.Step(Dt);
    }

    bool Shown(const char* path) const
    {
        const GameObject* object = world.Find(path);
        return object && object->activeInHierarchy();
    }

    bool Interactable(const char* path) const
    {
        // An object found here must have a Button; its own flag is read even if the object is
        // hidden.
        const GameObject* object = world.Find(path);
        return object && object->GetComponent<Button>()->interactable;
    }

    // Declared before the world so that it is destroyed after it, and the store the world owns
    // closes while its folder still exists.
    TempFolder folder;
    World world;
};
