#include "e2e/ProgramRun.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game program, headless, in a folder of its own; its standard output and error together.
class DemoRun : public ::testing::Test {
protected:
    fs::path folder = fs::temp_directory_path() / ("territories-e2e-" + std::to_string(::getpid()) + "-" +
                                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Write(const std::string& name, const std::string& text)
    {
        std::ofstream(folder / name) << text;
        return folder / name;
    }

    ProgramRun Territories(const std::string& arguments)
    {
        return ProgramRun::Start("--data-dir '" + (folder / "data").string() + "' " + arguments, folder);
    }
};

// Reference coordinates to the 540 x 960 picture.
Color PixelAt(const Bitmap& image, float x, float y)
{
    return image.ColorAt(int(x * image.width() / Screen::ReferenceWidth),
                         int(y * image.height() / Screen::ReferenceHeight));
}

bool Near(const Color& a, const Color& b, float tolerance = 0.04f)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(DemoRun, ScreenshotShowsEachWidgetInItsColours)
{
    const ProgramRun run = Territories("--headless --demo --frames 5 --screenshot demo.png");
    ASSERT_EQ(run.status, 0) << run.output;
    const Bitmap shot = Bitmap::LoadPng(folder / "demo.png");
    ASSERT_EQ(shot.width(), 540);
    ASSERT_EQ(shot.height(), 960);
    // The panel's top is 846 in reference units; buttons sit 24 below it, 120 tall.
    EXPECT_TRUE(Near(PixelAt(shot, 60, 900), Color::Rgb(76, 204, 84))) << "Play";
    EXPECT_TRUE(Near(PixelAt(shot, 400, 900), Color::Rgb(255, 158, 36))) << "Shop";
    // Locked is drawn in the disabled tint: darker and greyer than its blue.
    const Color locked = PixelAt(shot, 990, 900);
    EXPECT_LT(locked.b, 0.7f);
    EXPECT_FALSE(Near(locked, Color::Rgb(52, 152, 255), 0.1f));
    // The progress bar is filled to 65%: green at 40% of its length, the empty track at 90%.
    EXPECT_TRUE(Near(PixelAt(shot, 30 + 0.4f * 700, 846 + 226 + 28), Color::Rgb(76, 204, 84))) << "fill";
    EXPECT_FALSE(Near(PixelAt(shot, 30 + 0.9f * 700, 846 + 226 + 28), Color::Rgb(76, 204, 84))) << "track";
    // The group at half alpha: its purple is mixed with the panel under it.
    const Color faded = PixelAt(shot, 80, 846 + 576 + 48);
    EXPECT_FALSE(Near(faded, Color::Rgb(164, 92, 255), 0.08f));
    EXPECT_GT(faded.r, 0.25f);
    // A territory of the player's blue on the map, the sea around it.
    EXPECT_TRUE(Near(PixelAt(shot, 150, 330), Color::Rgb(52, 152, 255))) << "area";
    EXPECT_TRUE(Near(PixelAt(shot, 20, 500), Color::Rgb(36, 118, 196))) << "sea";
}

TEST_F(DemoRun, AScriptDrivesTheDemoAndTakesScreenshots)
{
    Write("tour.txt", "# play twice, type a name, look\n"
                      "click 185 930\n"
                      "press Canvas/Panel/ButtonPlay\n"
                      "press Canvas/Panel/InputName\n"
                      "key B\n"
                      "press Canvas/Panel/ButtonShop\n"
                      "wait 0.5\n"
                      "drag 540 1700 540 1560 0.3\n"
                      "screenshot after.png\n");
    const ProgramRun run = Territories("--headless --demo --script tour.txt --screenshot end.png");
    ASSERT_EQ(run.status, 0) << run.output;
    // The script's screenshot goes to shots/ of the working folder, --screenshot where it says.
    EXPECT_TRUE(fs::exists(folder / "shots" / "after.png"));
    EXPECT_TRUE(fs::exists(folder / "end.png"));
    // Shop toggled the faded group to full alpha: its purple is pure now.
    const Bitmap shot = Bitmap::LoadPng(folder / "shots" / "after.png");
    EXPECT_TRUE(Near(PixelAt(shot, 80, 846 + 576 + 48), Color::Rgb(164, 92, 255), 0.05f));
    // Two clicks took the bar from 65% to 85%, and the label counts them.
    EXPECT_TRUE(Near(PixelAt(shot, 30 + 0.8f * 700, 846 + 226 + 28), Color::Rgb(76, 204, 84))) << "fill";
}

TEST_F(DemoRun, ABadScriptLineStopsTheRunWithItsNumber)
{
    struct Case {
        const char* script;
        const char* expected;
    };
    const Case cases[] = {
        {"wait 0.1\njump 3\n", "tour.txt:2: unknown command 'jump'"},
        {"wait 0.1\n\npress Canvas/Panel/NoSuchButton\nwait 1\n",
         "tour.txt:3: no active object at 'Canvas/Panel/NoSuchButton'"},
    };
    for (const Case& c : cases) {
        Write("tour.txt", c.script);
        const ProgramRun run = Territories("--headless --demo --script tour.txt");
        EXPECT_NE(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.expected), std::string::npos) << run.output;
    }
    const ProgramRun missing = Territories("--headless --demo --script nowhere.txt");
    EXPECT_NE(missing.status, 0);
    EXPECT_NE(missing.output.find("nowhere.txt:0: cannot read the script"), std::string::npos) << missing.output;
}

TEST_F(DemoRun, WithoutADisplayABoundedRunFallsBackToHeadless)
{
    const ProgramRun run = Territories("--demo --frames 3 --screenshot shot.png");
    // Under a display the window opens; without one the run still completes.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(folder / "shot.png"));
}

}
