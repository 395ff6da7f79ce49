#include "engine/core/World.h"
#include "engine/input/Haptics.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/window/ScriptRunner.h"
#include "scenes/Scenes.h"
#include "scenes/demo/DemoScene.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
T* At(World& world, const char* path)
{
    GameObject* object = world.Find(path);
    return object ? object->GetComponent<T>() : nullptr;
}

// The showcase scene in process: a script's clicks, drags and presses reach the widgets and
// the territories the way a player's would.
TEST(DemoScene, AScriptPlaysWithEveryKindOfWidget)
{
    World world(7);
    Scenes::RegisterAll(world);
    ASSERT_TRUE(world.LoadScene(DemoScene::Name));
    ScriptRunner runner;
    ASSERT_FALSE(ScriptRunner::Parse("click 185 930\n" // Play, by position
                                     "press Canvas/Panel/ButtonPlay\n" // Play, by path
                                     "press Canvas/Panel/ButtonLocked\n"
                                     "drag 120 1186 900 1186 0.2\n" // the slider's handle to the right
                                     "press Canvas/Panel/InputName\n"
                                     "click 300 320\n" // a territory: ends the edit too
                                     "drag 540 1780 540 1600 0.3\n",
                                     runner));
    InputField* field = At<InputField>(world, "Canvas/Panel/InputName");
    ScriptRunner::Status status = ScriptRunner::Status::Running;
    bool typed = false;
    for (int frame = 0; frame < 600 && status == ScriptRunner::Status::Running; ++frame) {
        if (field->isFocused() && !typed) {
            Input::SimulateText("Ana"); // what SDL's text input would deliver
            typed = true;
        }
        status = runner.BeforeFrame(world);
        world.Step(1.0f / 60.0f);
    }
    ASSERT_EQ(status, ScriptRunner::Status::Finished);
    EXPECT_NE(At<Text>(world, "Canvas/Panel/TextClicks")->text.find("<b>2</b>"), std::string::npos);
    EXPECT_EQ(At<Text>(world, "Canvas/Panel/TextProgress")->text, "85%");
    EXPECT_FLOAT_EQ(At<Slider>(world, "Canvas/Panel/Slider")->value(), 100.0f);
    EXPECT_EQ(At<Text>(world, "Canvas/Panel/TextSlider")->text, "Volume 100");
    EXPECT_EQ(At<Text>(world, "Canvas/Panel/TextName")->text, "Hello, <color=#7FD8FF>Ana</color>!");
    EXPECT_LT(At<ScrollRect>(world, "Canvas/Panel/Scroll")->verticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(Haptics::PulseCount(), 1u); // the territory press
}

}
