/*
 * Runs the whole program on ad scripts and judges it by its exit status, its printed events and
 * the screenshots it leaves. The fill rate is set to 1 or 0, so whether an ad arrives does not
 * depend on chance.
 */
#include "ProgramRun.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs the program on a scratch folder, where the scripts' screenshots land. The score server is a
// closed local port, so the run reaches out to nobody.
ProgramRun RunIn(const TempFolder& folder, const std::string& arguments)
{
    return ProgramRun::Start("--headless --set ScoreServerHost=http://127.0.0.1:9 --data-dir " +
                             (folder / "data").string() + " --shots " + folder.path().string() + " " + arguments);
}

TEST(AdsScriptTest, TheExampleWatchesARewardedVideoToItsEndAndLeavesTheBanner)
{
    TempFolder folder("territories-ads");
    // The examples folder is a macro that joins the neighbouring string literals at compile time,
    // so it must expand to a literal itself.
    const ProgramRun run =
        RunIn(folder, "--set AdTestButtons=true --set AdFillRate=1 --script " TERRITORIES_EXAMPLES_DIR
                      "/ads/rewarded-and-banner.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::size_t shown = run.output.find("ShowRewarded : True");
    const std::size_t earned = run.output.find("OnRewardedCompleteReward 1");
    const std::size_t closed = run.output.find("OnRewardedClose");
    ASSERT_NE(shown, std::string::npos) << run.output;
    // Positions in the output stand for order in time: the video is shown, the reward is earned,
    // and then the video closes.
    EXPECT_LT(shown, earned);
    EXPECT_LT(earned, closed);
    EXPECT_NE(run.output.find("OnBannerLoaded"), std::string::npos);
    for (const char* shot : {"ads-rewarded-video.png", "ads-rewarded-earned.png", "ads-banner.png"})
        EXPECT_TRUE(std::filesystem::exists(folder / shot)) << shot;
}

TEST(AdsScriptTest, WithoutFillTheAdButtonsStayUsableAndNothingIsShownOrPaid)
{
    TempFolder folder("territories-ads");
    // The rewarded button is pressed again after its first attempt found no ad, which is how the
    // script tries that it still works. The temporary stream closes at the end of the statement,
    // so the script is complete before the program starts.
    std::ofstream(folder / "no-fill.txt") << "wait 1.5\n"
                                             "press Canvas/TestButtons/ButtonShowRewarded\n"
                                             "wait 0.5\n"
                                             "press Canvas/TestButtons/ButtonShowInterstitial\n"
                                             "press Canvas/TestButtons/ButtonShowRewarded\n"
                                             "wait 0.5\n";
    const ProgramRun run =
        RunIn(folder, "--set AdTestButtons=true --set AdFillRate=0 --script " + (folder / "no-fill.txt").string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("OnRewardedFailedToLoad -> No fill"), std::string::npos) << run.output;
    // With nothing to show, no ad may open and no reward may be paid, and the missing fill must
    // not be reported as a manager error.
    EXPECT_EQ(run.output.find("Opening"), std::string::npos);
    EXPECT_EQ(run.output.find("OnRewardedComplete"), std::string::npos);
    EXPECT_EQ(run.output.find("[ADS_Manager_Error]"), std::string::npos);
}

}
