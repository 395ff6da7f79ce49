/*
 * Checks the static logging calls against the lines a World collects: which of them write while
 * the debug switch is off, how each severity is prefixed, and that a new World finds the switch
 * off again.
 */
#include "common/DebugVORN.h"

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace {

TEST(DebugVORNTest, OnlyLogForceWritesWhileTheSwitchIsOff)
{
    World world;
    world.log.SetEcho(false);
    EXPECT_FALSE(DebugVORN::IsDebug);
    GameObject* panel = world.CreateGameObject("Canvas");
    DebugVORN::Log("hidden");
    DebugVORN::LogWarning("hidden");
    DebugVORN::LogError("hidden");
    DebugVORN::LogForce(42);
    DebugVORN::LogForce("shown", panel);
    EXPECT_EQ(world.log.Lines(), (std::vector<std::string>{"42", "shown (Canvas)"}));

    world.log.ClearLines();
    DebugVORN::IsDebug = true;
    DebugVORN::Log(std::string("info"));
    DebugVORN::LogWarning(2.5);
    DebugVORN::LogError("broken", panel);
    EXPECT_EQ(world.log.Lines(), (std::vector<std::string>{"info", "Warning: 2.5", "[ERROR LOG] broken (Canvas)"}));
}

TEST(DebugVORNTest, EveryWorldStartsWithTheSwitchOff)
{
    {
        // This World ends with the switch still on, so the next one would show a leftover value.
        World world;
        DebugVORN::IsDebug = true;
    }
    World world;
    EXPECT_FALSE(DebugVORN::IsDebug);
}

}
