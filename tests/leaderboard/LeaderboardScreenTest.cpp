/*
 * Opens the leaderboard screen over the real score server and checks what a player sees: rows,
 * highlight, score and kills views, notices and the nickname field. StartGame must come before
 * Open, which builds its canvas in that world. Lists arrive over several frames, so tests wait
 * with RunUntil before they read rows. Switching the screen object off and on makes it take in
 * changed state, such as lost reachability.
 */
#include "LeaderboardFixture.h"

#include "engine/core/GameObject.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "leaderboard/LeaderboardLayout.h"
#include "leaderboard/LeaderboardUI.h"
#include "leaderboard/LeaderboardUIItem.h"
#include "leaderboard/LocalBoardReset.h"
#include "leaderboard/PanelLeaderboardName.h"
#include "progress/Progress.h"

namespace {

class LeaderboardScreenTest : public LeaderboardFixture {
protected:
    void Open()
    {
        GameObject* canvas = UIFactory::CreateCanvas(*world, "Canvas")->gameObject;
        screen = LeaderboardLayout::Build(canvas);
        screen.leaderboard->gameObject->SetActive(true);
    }
    bool Loaded() const { return screen.leaderboard->ObjLoaded->activeInHierarchy(); }
    // Items also holds rows that are not in use; those are inactive and are left out here.
    std::vector<LeaderboardUIItem*> ShownRows() const
    {
        std::vector<LeaderboardUIItem*> shown;
        for (LeaderboardUIItem* item : screen.leaderboard->Items)
            if (item->gameObject->activeSelf())
                shown.push_back(item);
        return shown;
    }

    LeaderboardLayout::Screen screen;
};

TEST_F(LeaderboardScreenTest, ShowsTheTopListWithThePlayersRowHighlightedAndScrolledIntoView)
{
    // Creates the id in the folder that StartGame will use, so the row stored under it belongs to
    // this player once the game starts.
    const std::string device = DeviceId::LoadOrCreate(folder.path()).Value();
    // Scores fall by 2 while kills rise by 1, so the two views list these users in opposite order.
    // P23 has 954 and P24 has 952, which leaves room for the player's 953 at index 24.
    for (int i = 0; i < 30; ++i)
        store.Submit({"d" + std::to_string(100 + i), "P" + std::to_string(i), 1000 - 2 * i, i + 1});
    store.Submit({device, "Me", 953, 0}); // between P23 and P24 by score, last by kills
    StartGame();
    Open();
    EXPECT_TRUE(screen.leaderboard->ObjLoader->activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));

    std::vector<LeaderboardUIItem*> rows = ShownRows();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[24]->TextIndex->text, "25");
    EXPECT_EQ(rows[24]->TextName->text, "Me");
    EXPECT_TRUE(rows[24]->ObjPlyer->activeSelf());
    EXPECT_FALSE(rows[23]->ObjPlyer->activeSelf());
    // The position is the row index over 50, not over the 31 rows shown: 1 - 24/50 = 0.52.
    EXPECT_NEAR(screen.leaderboard->Scroll->verticalNormalizedPosition(), 1.0f - 24.0f / 50.0f, 1e-4f);
    EXPECT_FALSE(screen.leaderboard->ButtonScore->interactable);
    EXPECT_TRUE(screen.leaderboard->ObjScore->activeSelf());

    screen.leaderboard->ButtonKills->onClick.Invoke();
    // Loaded() alone could still be true from the score list, so the wait also asks for the
    // highest kill count, 30, in the first row.
    ASSERT_TRUE(RunUntil([&] { return Loaded() && ShownRows()[0]->TextScore->text == "30"; }));
    EXPECT_TRUE(screen.leaderboard->ObjKills->activeSelf());
    EXPECT_FALSE(screen.leaderboard->ObjScore->activeSelf());
    EXPECT_TRUE(screen.leaderboard->ButtonScore->interactable);
    rows = ShownRows();
    ASSERT_EQ(rows.size(), 31u);
    EXPECT_EQ(rows[30]->TextName->text, "Me");
    EXPECT_EQ(rows[30]->TextScore->text, "0");
    EXPECT_EQ(rows[30]->TextIndex->text, "31");
}

TEST_F(LeaderboardScreenTest, AServerWithoutScoresShowsThePlayerAloneAndOfflineShowsTheNotice)
{
    StartGame();
    // The store has no row for this device, so the name shown has to come from the local progress.
    Progress::game().UserName = "Newcomer";
    Open();
    ASSERT_TRUE(RunUntil([&] { return Loaded(); }));
    ASSERT_EQ(ShownRows().size(), 1u);
    EXPECT_EQ(ShownRows()[0]->TextName->text, "Newcomer");

    screen.leaderboard->gameObject->SetActive(false);
    // Changed while the screen is closed, so the next opening finds the game offline from its
    // start.
    world->Service<Reachability>()->SetReachable(false);
    screen.leaderboard->gameObject->SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(screen.leaderboard->ObjNotLoaded->activeInHierarchy());
    EXPECT_FALSE(screen.leaderboard->ObjLoader->activeInHierarchy());
    EXPECT_FALSE(Loaded());
}

TEST_F(LeaderboardScreenTest, ABoardSetAsideAtStartIsNamedOnTheScreen)
{
    StartGame();
    Open();
    EXPECT_FALSE(screen.leaderboard->ObjBoardReset->activeInHierarchy());

    // The notice is decided when the screen is enabled, so the service is put in place between
    // closing and reopening.
    screen.leaderboard->gameObject->SetActive(false);
    world->SetService(
        std::make_unique<LocalBoardReset>(LocalBoardReset{folder / "scores.sqlite.damaged-20270103T170500"}));
    screen.leaderboard->gameObject->SetActive(true);
    EXPECT_TRUE(screen.leaderboard->ObjBoardReset->activeInHierarchy());
    // The file name follows "kept as" directly, so the folder must not appear in the text.
    EXPECT_NE(screen.leaderboard->TextBoardReset->text.find("kept as scores.sqlite.damaged-20270103T170500"),
              std::string::npos)
        << screen.leaderboard->TextBoardReset->text;
    ASSERT_TRUE(RunUntil([&] { return Loaded(); })) << "the fresh board is read as any other";
}

TEST_F(LeaderboardScreenTest, TheNicknameKeepsNoBlankNameAndLocksABannedOne)
{
    StartGame();
    // A score of 0 is not submitted, so the renamed player needs a positive one to reach the
    // store.
    Progress::game().SetUserScore(80);
    Open();
    InputField& input = *screen.name->InputUserName;
    RunFrames(2);
    EXPECT_EQ(input.text(), Progress::game().UserName);

    const std::string name = Progress::game().UserName;
    // Besides the empty string, spaces and a tab, this covers the no-break space, the ideographic
    // space, the em space and the zero-width space, so trimming ASCII blanks would not be enough.
    for (const char* blank : {"", "   ", "\u00A0\u00A0", "\u3000", "\t\u2003\u200B"}) {
        input.onEndEdit.Invoke(blank);
        EXPECT_EQ(Progress::game().UserName, name) << blank;
        EXPECT_EQ(input.text(), name) << blank;
    }
    input.onEndEdit.Invoke("Kit & Co");
    EXPECT_EQ(Progress::game().UserName, "Kit & Co");
    EXPECT_EQ(Leaderboard::LoadedNickName, "Kit & Co");
    // The local name changes at once, but the submission travels over HTTP and has to be waited
    // for.
    ASSERT_TRUE(RunUntil([&] { return store.Find(leaderboard->ThisDevice()).has_value(); }));
    EXPECT_EQ(store.Find(leaderboard->ThisDevice())->userName, "Kit & Co");

    input.onEndEdit.Invoke("Kit [BANNED]");
    EXPECT_EQ(Progress::game().UserName, "Kit [BANNED]");
    EXPECT_TRUE(input.interactable);
    // Reopening is needed because the lock is set when the screen is enabled, not when the edit
    // ends.
    screen.leaderboard->gameObject->SetActive(false);
    screen.leaderboard->gameObject->SetActive(true);
    EXPECT_FALSE(input.interactable) << "a banned name locks the field the next time";
    EXPECT_EQ(input.text(), "Kit [BANNED]");
}

}
