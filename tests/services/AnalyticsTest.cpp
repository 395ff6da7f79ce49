/*
 * Checks the lines the analytics code writes to the log and the counts it keeps in the saved
 * progress. Most tests build launches over a temporary data folder; where several share one, a
 * later launch starts from what an earlier one saved. A launch loads the start scene in its
 * constructor, so its log and progress can be read as soon as it exists. The line formats are
 * checked on a bare world, through the static functions alone.
 */
#include "services/Analytics.h"

#include "common/DebugVORN.h"
#include "engine/platform/Reachability.h"
#include "progress/Progress.h"
#include "support/GameLaunch.h"

#include <gtest/gtest.h>

namespace {

// One launch of the game whose start scene holds the analytics object.
struct AnalyticsLaunch : GameLaunch {
    // The service, the debug switch and the scenes are set before LoadScene, because the tests
    // read the log right after construction. DebugVORN::IsDebug is static and outlives a launch,
    // so each launch sets it anew.
    AnalyticsLaunch(const TempDataFolder& folder, bool online, bool debug = true) : GameLaunch(folder)
    {
        world.SetService(std::make_unique<Reachability>(online));
        DebugVORN::IsDebug = debug;
        world.RegisterScene("Init", [](World& w) { w.CreateGameObject("Analytics")->AddComponent<Analytics>(); });
        world.RegisterScene("Map2_Dev", [](World&) {});
        world.LoadScene("Init");
    }
};

const char* const InitFunnel = "[Analytics Log] -> LogFunnel [name=Funnel_Init]";

TEST(AnalyticsTest, LaunchesAreCountedAndReported)
{
    TempDataFolder folder;
    // Indexed by launch. The reported number is the count before this launch is added: the third
    // launch reports 2 while the saved Retention is already 3. The second launch reports
    // First_time in place of a count.
    const char* expected[] = {
        "[Analytics Log] -> [name=Retention_Android] [parameterName=Retention_count] [parameterValue=0]",
        "[Analytics Log] -> [name=Retention_Android] [parameterName=First_time] [parameterValue=1]",
        "[Analytics Log] -> [name=Retention_Android] [parameterName=Retention_count] [parameterValue=2]",
    };
    for (int launchIndex = 0; launchIndex < 3; ++launchIndex) {
        AnalyticsLaunch launch(folder, true);
        EXPECT_EQ(launch.world.log.CountContaining("Retention_Android"), 1u);
        EXPECT_TRUE(launch.world.log.Contains(expected[launchIndex])) << launchIndex;
        EXPECT_EQ(launch.world.log.CountContaining(InitFunnel), launchIndex == 0 ? 1u : 0u) << launchIndex;
        EXPECT_EQ(Progress::game().Retention, launchIndex + 1);
        EXPECT_TRUE(Progress::game().IsAnalyticsInit);

        // The analytics object outlives the start scene.
        launch.world.LoadScene("Map2_Dev");
        EXPECT_TRUE(Analytics::HasInstance());
        launch.world.Quit();
    }
}

TEST(AnalyticsTest, AFirstLaunchOfflineNeverReportsInit)
{
    TempDataFolder folder;
    // The offline launch sets IsAnalyticsInit without writing the funnel step. The online launch
    // on the same folder then finds the flag set and stays silent too, so the step is dropped, not
    // postponed.
    for (bool online : {false, true}) {
        AnalyticsLaunch launch(folder, online);
        EXPECT_TRUE(Progress::game().IsAnalyticsInit);
        EXPECT_FALSE(launch.world.log.Contains("Funnel_Init")) << "online " << online;
        launch.world.Quit();
    }
}

// An empty third argument still prints "[parameterValue=]", while the two-argument form leaves
// that part out. LogFunnel puts "Funnel_" before the name; the one-argument LogEvent uses the same
// line form without that prefix.
TEST(AnalyticsTest, EventLineForms)
{
    World world;
    world.log.SetEcho(false);
    DebugVORN::IsDebug = true;
    Analytics::LogEvent("Promo", "Wexo_ANDROID", "");
    Analytics::LogEvent("DailyQuest_Collect", "0800");
    Analytics::LogEvent("Level", "Number", -7);
    Analytics::LogFunnel("Level_5");
    Analytics::LogEvent("Menu");
    EXPECT_EQ(world.log.Lines(), (std::vector<std::string>{
                                     "[Analytics Log] -> [name=Promo] [parameterName=Wexo_ANDROID] [parameterValue=]",
                                     "[Analytics Log] -> [name=DailyQuest_Collect] [parameterName=0800]",
                                     "[Analytics Log] -> [name=Level] [parameterName=Number] [parameterValue=-7]",
                                     "[Analytics Log] -> LogFunnel [name=Funnel_Level_5]",
                                     "[Analytics Log] -> LogFunnel [name=Menu]",
                                 }));
    EXPECT_FALSE(Analytics::CanSendData()) << "no reachability service: offline";
}

TEST(AnalyticsTest, AStartOnAnEmptyDataFolderLeavesExactlyTheTwoRecords)
{
    TempDataFolder folder;
    {
        AnalyticsLaunch launch(folder, true, false);
        // About 6.7 game seconds, so that a record written some time after the start would show up
        // in the key list as well.
        for (int frame = 0; frame < 400; ++frame)
            launch.world.Step(1.0f / 60.0f);
        launch.world.Quit();
        EXPECT_EQ(launch.store.Keys(),
                  (std::vector<std::string>{"Progress+Game+_game", "Progress+Settings+_settings"}));
        EXPECT_TRUE(launch.world.log.Contains(InitFunnel)) << "funnel steps are written without the debug switch";
        EXPECT_FALSE(launch.world.log.Contains("Retention_Android")) << "events are debug lines";
    }
    // The start scene's load saves the second launch's count at once.
    AnalyticsLaunch second(folder, true);
    EXPECT_EQ(second.store.Keys().size(), 2u);
    EXPECT_NE(second.store.GetString("Progress+Game+_game").find("<Retention>2</Retention>"), std::string::npos);
}

}
