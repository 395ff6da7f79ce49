/*
 * Builds the recent replays list with four rows on a bare canvas, over a real archive in a
 * temporary folder. Tests put battles into the archive with Save, then call Show, which makes the
 * list read it again, and compare the rows' texts and states with what was saved. The archive is
 * registered as a service of the world before the list is built.
 */
#include "replay/RecentReplays.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/TempFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "replay/RecentReplaysLayout.h"
#include "replay/ReplayArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

namespace {

class RecentReplaysList : public ::testing::Test {
protected:
    RecentReplaysList()
    {
        world.log.SetEcho(false);
        archive = &world.SetService(std::make_unique<ReplayArchive>(folder / "replays"));
        card = UIFactory::CreateRect(UIFactory::CreateCanvas(world, "Canvas")->gameObject, "Card")->gameObject;
        card->SetActive(false);
        list = RecentReplaysLayout::Build(card, {0, 0}, 840, 4);
    }

    // Switching the card off first makes each call a fresh showing, even when the card is already
    // up; the step then lets the world run a frame.
    void Show()
    {
        card->SetActive(false);
        card->SetActive(true);
        world.Step(0.02f);
    }

    void Save(bool pvp, int level, const char* result, std::uint64_t steps, int minute)
    {
        Replay replay;
        replay.program = "test";
        replay.pvp = pvp;
        replay.level = level;
        replay.hero = "Miner";
        replay.result = result;
        replay.steps = steps;
        std::string error;
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_TRUE(archive->Save(replay, Start + std::chrono::minutes(minute), error)) << error;
    }

    int RowsShown() const
    {
        int shown = 0;
        for (const Button* row : list->Rows)
            shown += row->gameObject->activeInHierarchy();
        return shown;
    }

    static inline const auto Start = std::chrono::system_clock::from_time_t(1800000000); // 15 Jan 2027 08:00 UTC
    // Declared before world so that it is destroyed after it: the folder outlives the archive
    // service using it.
    TempFolder folder{"territories-recent-replays"};
    World world;
    ReplayArchive* archive = nullptr;
    GameObject* card = nullptr;
    RecentReplays* list = nullptr;
};

// Newest first, as many as there are rows; a file that cannot be read shows as damaged and is
// not pressable, and each other row opens the file it describes.
TEST_F(RecentReplaysList, ShowsTheNewestBattlesWithWhenHowLongAndHowTheyEnded)
{
    // The expected row times are in UTC, so the local zone is pinned before anything is formatted.
    setenv("TZ", "UTC", 1);
    tzset();
    Save(false, 0, "won", 600, 0); // the oldest, beyond the four rows
    // The lengths expected below fit 60 steps a second, rounded down: 2548 / 60 is 42.5, shown as
    // 0:42, 7230 gives 2:00 and 59 gives 0:00.
    Save(false, 2, "won", 2548, 1);
    Save(true, 1, "lost", 7230, 2);
    Save(false, 4, "left", 59, 3);
    // The 09:00 in the name puts this file after every saved battle, so it takes the top row. Its
    // first line is a good header and the damage starts on the second.
    std::ofstream(folder / "replays" / "2027-01-15-090000-level3.replay") << "territories-replay 1\nnonsense\n";
    Show();

    const std::vector<std::filesystem::path> newest = archive->Newest();
    // Five files exist for four rows; the battle of minute 0 is the one left out.
    ASSERT_EQ(list->Files().size(), 4u);
    EXPECT_TRUE(std::equal(list->Files().begin(), list->Files().end(), newest.begin()));
    EXPECT_EQ(RowsShown(), 4);
    EXPECT_FALSE(list->TextEmpty->gameObject->activeInHierarchy());
    struct Row {
        const char* title;
        const char* details;
        const char* result;
        bool pressable;
    };
    // Levels are saved from 0 and shown from 1, so level 4 reads "Level 5" and PvP level 1 reads
    // "PvP arena 2".
    const Row rows[] = {
        {"Damaged replay", "2027-01-15-090000-level3.replay", "", false},
        {"Level 5", "15 Jan 08:03   0:00", "Left", true},
        {"PvP arena 2", "15 Jan 08:02   2:00", "Lost", true},
        {"Level 3", "15 Jan 08:01   0:42", "Won", true},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(list->RowTitles[i]->text, rows[i].title) << "row " << i;
        EXPECT_EQ(list->RowDetails[i]->text, rows[i].details) << "row " << i;
        EXPECT_EQ(list->RowResults[i]->text, rows[i].result) << "row " << i;
        EXPECT_EQ(list->Rows[i]->interactable, rows[i].pressable) << "row " << i;
    }
}

// The list is read each time it shows: the battle just played is on it, and with none it says so.
TEST_F(RecentReplaysList, AnEmptyArchiveSaysSoAndANewBattleShowsNextTime)
{
    Show();
    EXPECT_TRUE(list->TextEmpty->gameObject->activeInHierarchy());
    EXPECT_EQ(RowsShown(), 0);

    Save(true, 0, "won", 3000, 0);
    Show();
    EXPECT_FALSE(list->TextEmpty->gameObject->activeInHierarchy());
    // Must stop the test on failure, since the checks below take the first row and the first file.
    ASSERT_EQ(RowsShown(), 1);
    EXPECT_EQ(list->RowTitles[0]->text, "PvP arena 1");
    EXPECT_EQ(list->Files().front(), archive->Newest().front());
}

}
