/*
 * Starts the real program with various arguments and checks its exit status, its output and the
 * files it leaves. Status 2 marks bad options or settings, and status 1 a data folder or script
 * that cannot be used. Scratch folders keep the runs apart, and some runs get shell limits that
 * provoke a failure or bound the time.
 */
#include "e2e/ProgramRun.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(CommandLineTest, HeadlessRunCreatesTheDataFolderAndItsLog)
{
    TempFolder scratch("territories-e2e");
    // The folder is named but not created, so finding the log in it shows that the program made
    // the folder itself.
    const auto folder = scratch / "new-data-folder";
    ProgramRun run = ProgramRun::Start("--headless --frames 10 --seed 1 --data-dir " + folder.string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(folder / "territories.log"));
}

TEST(CommandLineTest, ADataFolderThatCannotBeWrittenStopsTheRunAndLeavesNothingBehind)
{
    TempFolder scratch("territories-e2e");
    // No file may grow past 0 bytes, and the write fails instead of killing the program.
    ProgramRun run = ProgramRun::Start("--headless --frames 10 --data-dir " + scratch.path().string(), {},
                                       "ulimit -f 0; trap '' XFSZ");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("cannot write in the data folder"), std::string::npos) << run.output;
    // Testing whether the folder can be written creates a file, even when no byte fits in it, and
    // that file has to be removed on failure too.
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path())) << "the probe file was left behind";
}

TEST(CommandLineTest, BadArgumentsExitWithStatusTwoAndSayWhy)
{
    // Covers an unknown option, a missing value, a negative count, text that is not a number, a
    // number with a letter behind it and a setting without an equals sign.
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option '--bogus'"}, {"--frames", "--frames needs"},
        {"--frames -3", "--frames needs"},       {"--fixed-dt abc", "--fixed-dt needs"},
        {"--seed 12x", "--seed needs"},          {"--set novalue", "--set needs KEY=VALUE"},
    };
    for (auto [arguments, message] : cases) {
        ProgramRun run = ProgramRun::Start(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.output.find(message), std::string::npos) << arguments << ": " << run.output;
    }
}

TEST(CommandLineTest, ScriptsAndSettingsFilesThatAreNoPlainFilesOrTooLargeAreRefused)
{
    TempFolder scratch("territories-e2e");
    const std::string large = (scratch / "large.txt").string();
    // 4 shifted left by 20 is 4194304, the largest size that is read; one byte more makes the
    // smallest file that must be refused.
    std::ofstream(large) << std::string((4u << 20) + 1, '#');
    // Starts with a space because it is appended directly to the arguments of each case.
    const std::string data = " --headless --frames 5 --data-dir " + scratch.path().string();
    const struct {
        std::string arguments;
        int status;
        std::string message;
    } cases[] = {
        {"--script /dev/zero", 1, "/dev/zero:0: cannot read the script: is not a regular file"},
        {"--script " + scratch.path().string(), 1, "cannot read the script: is a folder"},
        {"--script " + large, 1, "cannot read the script: is 4194305 bytes, more than the 4194304 that are read"},
        {"--config /dev/zero", 2, "cannot read settings file '/dev/zero': is not a regular file"},
        {"--config " + large, 2, "': is 4194305 bytes, more than the 4194304 that are read"},
    };
    for (const auto& c : cases) {
        // A read without end is cut short by the CPU limit instead of stalling the suite.
        ProgramRun run = ProgramRun::Start(c.arguments + data, {}, "ulimit -t 60");
        EXPECT_EQ(run.status, c.status) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
    }
}

TEST(CommandLineTest, HelpAndVersionSucceed)
{
    EXPECT_EQ(ProgramRun::Start("--help").status, 0);
    ProgramRun version = ProgramRun::Start("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.output.find("territories "), std::string::npos);
}

TEST(CommandLineTest, UnusableDataFolderIsAClearError)
{
    TempFolder scratch("territories-e2e");
    const auto blocker = scratch / "blocker";
    // A regular file in the middle of the path makes creating the folder fail whatever rights the
    // user has, which removing write permission would not do for root.
    std::ofstream(blocker) << "a file where a folder should be";
    ProgramRun run = ProgramRun::Start("--headless --frames 1 --data-dir " + (blocker / "save").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot create the data folder"), std::string::npos) << run.output;
}

}

namespace {

TEST(CommandLineTest, SettingsComeFromFileAndCommandLineAndSecretsNeverReachTheLog)
{
    TempFolder folder("territories-e2e");
    std::ofstream(folder / "bad.cfg") << "# comment\nNoSuchSetting = 1\n";
    ProgramRun bad = ProgramRun::Start("--headless --frames 1 --data-dir " + folder.path().string() + " --config " +
                                       (folder / "bad.cfg").string());
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("bad.cfg:2"), std::string::npos) << bad.output;

    // The file and the command line supply different secrets, so a leak of the overridden value is
    // noticed as well as one of the value in use.
    std::ofstream(folder / "good.cfg") << "ScoreSubmitKey = file-secret-1234\n";
    ProgramRun good = ProgramRun::Start("--headless --frames 1 --data-dir " + folder.path().string() + " --config " +
                                        (folder / "good.cfg").string() + " --set ScoreSubmitKey=cli-secret-5678");
    EXPECT_EQ(good.status, 0) << good.output;
    // The log is read after the run has ended and its status is known, so it holds what the
    // program wrote up to its exit.
    std::ifstream log(folder / "territories.log");
    const std::string logText((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    for (const std::string& text : {good.output, logText}) {
        EXPECT_EQ(text.find("file-secret-1234"), std::string::npos);
        EXPECT_EQ(text.find("cli-secret-5678"), std::string::npos);
        // The masked entry must be present in both texts. Without this check, a listing that was
        // never written would pass as well.
        EXPECT_NE(text.find("ScoreSubmitKey = ***"), std::string::npos);
    }
}

}
