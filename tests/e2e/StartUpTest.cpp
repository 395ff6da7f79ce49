/*
 * Starts the headless program twice on one data folder and checks what the first start leaves in
 * the store and that the second builds on it. The log and the saved records are judged mostly by
 * counting fragments with Occurrences.
 */
#include "e2e/ProgramRun.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

namespace {

std::size_t Occurrences(const std::string& text, const std::string& fragment)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
        ++count;
    return count;
}

TEST(StartUpTest, FirstStartSavesTheTwoRecordsAndASecondStartAddsNothing)
{
    TempFolder folder("territories-startup");
    const std::string arguments = "--headless --frames 400 --seed 5 --data-dir " + folder.path().string();

    ProgramRun first = ProgramRun::Start(arguments);
    ASSERT_EQ(first.status, 0) << first.output;
    // The closing bracket belongs to the fragment: without it Funnel_Init would also match
    // Funnel_Init_Completed and the count would be 2.
    EXPECT_EQ(Occurrences(first.output, "[Analytics Log] -> LogFunnel [name=Funnel_Init]"), 1u);
    EXPECT_EQ(Occurrences(first.output, "[Analytics Log] -> LogFunnel [name=Funnel_Init_Completed]"), 1u);
    std::string game;
    {
        // The block closes this store before the second start uses the same file.
        KeyValueStore store(folder / "prefs.sqlite");
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Progress+Game+_game", "Progress+Settings+_settings"}));
        game = store.GetString("Progress+Game+_game");
        EXPECT_EQ(Occurrences(game, "<Unit>"), 21u);
        EXPECT_EQ(Occurrences(game, "<Achievement>"), 8u);
        EXPECT_NE(store.GetString("Progress+Settings+_settings").find("<IsSetup>true</IsSetup>"), std::string::npos);
    }

    ProgramRun second = ProgramRun::Start(arguments);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Occurrences(second.output, "Funnel_Init]"), 0u) << "the first-launch step is reported once ever";
    KeyValueStore store(folder / "prefs.sqlite");
    EXPECT_EQ(store.Keys().size(), 2u);
    const std::string again = store.GetString("Progress+Game+_game");
    // Still 21: the second start must not add another set of units to the saved ones.
    EXPECT_EQ(Occurrences(again, "<Unit>"), 21u);
    EXPECT_NE(again.find("<Retention>2</Retention>"), std::string::npos);
}

}
