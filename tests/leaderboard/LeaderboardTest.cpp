/*
 * Runs the leaderboard client's routines against the real server and checks the fields they fill,
 * the rows that reach the store and the lines they log. A routine returns no result to the test:
 * caller starts it, and RunUntil steps the world until UsersData, PlayerData, the store or the log
 * shows the outcome. The store is written directly to prepare server data and read directly to
 * confirm submissions. The last two tests replace the server address through the settings given to
 * StartGame.
 */
#include "LeaderboardFixture.h"

#include "common/GameSettings.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Reachability.h"
#include "progress/Progress.h"
#include "support/SelfMadeCertificate.h"

namespace {

using Row = LeaderboardData;

// These three wrappers share one plain function type, so the table of player reads can name a
// different routine in each case.
Routine ByScore(Leaderboard& board, std::string device)
{
    return board.GetPlayerScoreAndPlace_Score(std::move(device));
}
Routine ByKills(Leaderboard& board, std::string device)
{
    return board.GetPlayerScoreAndPlace_Kills(std::move(device));
}
Routine ScoreAlone(Leaderboard& board, std::string device) { return board.GetPlayerScore(std::move(device)); }

class LeaderboardTest : public LeaderboardFixture {
protected:
    // Reads the log of the current world, so lines from before a second StartGame no longer count.
    bool Logged(const std::string& fragment) const { return world->log.Contains(fragment); }
};

TEST_F(LeaderboardTest, ReadsTheTopListsAndThePlayerRowsTheServerSends)
{
    StartGame();
    // By score the order is Ann, Bo, Me, and by kills Bo, Me, Ann. That gives the player place 3
    // in one read and place 2 in the other.
    store.Submit({"dev-a", "Ann", 300, 2});
    store.Submit({"dev-b", "Bo & Co", 200, 9});
    store.Submit({ThisDevice(), "Me", 100, 5});

    caller->StartRoutine(leaderboard->GetTopScores_Score());
    ASSERT_TRUE(RunUntil([&] { return !leaderboard->UsersData.empty(); }));
    EXPECT_EQ(leaderboard->UsersData,
              (std::vector<Row>{
                  {"dev-a", "Ann", 300, 0, -1}, {"dev-b", "Bo & Co", 200, 0, -1}, {ThisDevice(), "Me", 100, 0, -1}}));
    EXPECT_TRUE(Logged("Check Server Call GetTopScores_Score"));
    EXPECT_TRUE(Logged("Check Server Start _ Internet OK GetTopScores_Score"));
    EXPECT_TRUE(Logged("[Server] Response GetTopScores_Score: 'dev-a[delim]Ann[delim]300[endl]"));

    // Emptied because the wait below ends on a list that is not empty; the old list would end it
    // at once.
    leaderboard->UsersData.clear();
    caller->StartRoutine(leaderboard->GetTopScores_Kills());
    ASSERT_TRUE(RunUntil([&] { return !leaderboard->UsersData.empty(); }));
    EXPECT_EQ(leaderboard->UsersData.front(), (Row{"dev-b", "Bo & Co", 0, 9, -1}));

    // An unknown device gives a record with place 0 and an empty name, while -1 means that the
    // read did not ask for a place.
    const struct {
        const char* what;
        Routine (*read)(Leaderboard&, std::string);
        std::string device;
        Row row;
    } players[] = {
        {"by score", ByScore, ThisDevice(), {ThisDevice(), "Me", 100, 0, 3}},
        {"by kills", ByKills, ThisDevice(), {ThisDevice(), "Me", 0, 5, 2}},
        {"score alone", ScoreAlone, "dev-b", {"dev-b", "Bo & Co", 200, 0, -1}},
        {"not on the server", ByScore, "nobody", {"nobody", "", 0, 0, 0}},
    };
    for (const auto& p : players) {
        leaderboard->PlayerData.reset();
        caller->StartRoutine(p.read(*leaderboard, p.device));
        ASSERT_TRUE(RunUntil([&] { return leaderboard->PlayerData.has_value(); })) << p.what;
        EXPECT_EQ(*leaderboard->PlayerData, p.row) << p.what;
    }
}

TEST_F(LeaderboardTest, LoadsTheServersNicknameAtStartIntoTheProgress)
{
    // The nickname is loaded as the game starts, so the row must already be stored. ThisDevice()
    // needs a world, hence the id is taken from the folder here.
    const std::string device = DeviceId::LoadOrCreate(folder.path()).Value();
    store.Submit({device, "Server name", 40, 3});
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return *Leaderboard::LoadedNickName == "Server name"; }));
    EXPECT_EQ(Progress::game().UserName, "Server name");
    EXPECT_EQ(leaderboard->PlayerData, (Row{device, "Server name", 40, 3, -1}));
    EXPECT_FALSE(Logged("LoadNickCoroutine")) << "the nickname load logs only its errors";

    std::string delivered;
    // The callback writes to a local variable, so the test has to wait for it before returning.
    leaderboard->LoadNickName([&](const std::string& name) { delivered = name; });
    ASSERT_TRUE(RunUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered, "Server name");
}

TEST_F(LeaderboardTest, SubmitsTheNameIntactNothingForNoScoreAndNeverLogsTheKey)
{
    StartGame();
    caller->StartRoutine(leaderboard->SaveScore("dev", "A&B=C d/\xC3\xA9", 120, 4));
    ASSERT_TRUE(RunUntil([&] { return store.Find("dev").has_value(); }));
    EXPECT_EQ(*store.Find("dev"), (ScoreRow{"dev", "A&B=C d/\xC3\xA9", 120, 4}));
    // The logged address keeps the key parameter but leaves its value blank, and shows the name
    // percent-encoded, with é as two bytes.
    EXPECT_TRUE(Logged("[Server] Request SaveScore: '" + server->Url() +
                       "/scripts/karvo_setvalue_update.php?key=&deviceid=dev&username=A%26B%3DC%20d%2F%C3%A9"
                       "&score=120&kills=4'"));

    // Neither zero nor a negative score may send a request, and SaveUserScore below must hold back
    // a zero score in the same way.
    for (int score : {0, -5})
        caller->StartRoutine(leaderboard->SaveScore("zero", "Z", score, 3));
    Progress::game().SetUserScore(0);
    leaderboard->SaveUserScore();
    // A missing row cannot be waited for, so 60 frames give a mistaken submission time to arrive.
    RunFrames(60);
    EXPECT_FALSE(store.Find("zero"));
    EXPECT_FALSE(store.Find(ThisDevice()));

    Progress::game().SetUserScore(250);
    // Kills are kept as a fraction but submitted whole, with the rest dropped: 7.6 is stored as 7
    // and not as 8.
    Progress::game().KilledEnemyUnits = 7.6;
    Progress::game().UserName = "Hero";
    leaderboard->SaveUserScore();
    ASSERT_TRUE(RunUntil([&] { return store.Find(ThisDevice()).has_value(); }));
    EXPECT_EQ(*store.Find(ThisDevice()), (ScoreRow{ThisDevice(), "Hero", 250, 7}));

    // One request for "dev" and one for this device; the three calls without a positive score must
    // not have logged one.
    EXPECT_EQ(world->log.CountContaining("[Server] Request SaveScore"), 2u);
    EXPECT_EQ(world->log.CountContaining(Key), 0u) << "the submit key reached the log";
}

TEST_F(LeaderboardTest, WaitsForTheInternetWithoutATimeLimitAndErrorsLeaveTheFieldsAsTheyWere)
{
    StartGame();
    world->Service<Reachability>()->SetReachable(false);
    caller->StartRoutine(leaderboard->GetTopScores_Score());
    store.Submit({"dev-a", "Ann", 300, 2});
    // 600 frames are ten seconds of game time. The Call line is logged but the Internet OK line is
    // not, so the routine is waiting between the two.
    RunFrames(600);
    EXPECT_TRUE(leaderboard->UsersData.empty());
    EXPECT_TRUE(Logged("Check Server Call GetTopScores_Score"));
    EXPECT_FALSE(Logged("Internet OK GetTopScores_Score"));
    world->Service<Reachability>()->SetReachable(true);
    ASSERT_TRUE(RunUntil([&] { return !leaderboard->UsersData.empty(); }));

    const std::vector<Row> before = leaderboard->UsersData;
    // Every field differs from what a failed read might leave, so a cleared or zeroed record would
    // be noticed.
    leaderboard->PlayerData = Row{"kept", "Kept", 1, 1, 1};
    // Stops the server while the world lives on, so both reads below fail at the connection.
    server.reset();
    caller->StartRoutine(leaderboard->GetTopScores_Kills());
    caller->StartRoutine(leaderboard->GetPlayerScoreAndPlace_Score("dev-a"));
    ASSERT_TRUE(RunUntil([&] {
        return Logged("[Server] ERROR GetTopScores_Kills: '") &&
               Logged("[Server] ERROR GetPlayerScoreAndPlace_Score: '");
    }));
    EXPECT_EQ(leaderboard->UsersData, before);
    EXPECT_EQ(leaderboard->PlayerData, (Row{"kept", "Kept", 1, 1, 1}));
}

TEST_F(LeaderboardTest, SendsNothingOverPlainHttpToAHostBeyondThisMachine)
{
    StartGame([](Settings& settings) { settings.Set(GameSettings::ScoreServerHost, "http://scores.example.org"); });
    caller->StartRoutine(leaderboard->GetTopScores_Score());
    // Two frames are enough, because the address is refused before anything is sent.
    RunFrames(2);
    EXPECT_TRUE(Logged("[Server] ERROR GetTopScores_Score: 'plain http is accepted only for a loopback score server"));
    // An accepted read logs this line first, so its absence shows that the routine ended before
    // checking for the internet.
    EXPECT_FALSE(Logged("Check Server Call GetTopScores_Score"));
}

TEST_F(LeaderboardTest, TrustsASelfMadeCertificateOnlyThroughTheSetting)
{
    const SelfMadeCertificate made(folder.path());
    ScoreServerOptions options;
    options.port = 0;
    options.certificateFile = made.certificate;
    options.privateKeyFile = made.key;
    // Shares the fixture's store, so it serves the same rows as the plain server. Being local, it
    // is destroyed before the fixture's destructor runs, so the world has to be released inside
    // the test.
    ScoreServer secure(store, SubmitKey(Key), options);
    secure.Start();
    store.Submit({"dev-a", "Ann", 300, 2});

    StartGame([&](Settings& settings) { settings.Set(GameSettings::ScoreServerHost, secure.Url()); });
    caller->StartRoutine(leaderboard->GetTopScores_Score());
    ASSERT_TRUE(RunUntil([&] { return Logged("[Server] ERROR GetTopScores_Score: '"); }));
    EXPECT_TRUE(leaderboard->UsersData.empty());

    // The certificate setting is the only difference from the first start, so it alone explains
    // why the read now succeeds. The old world is gone after this call, and leaderboard and caller
    // point into the new one.
    StartGame([&](Settings& settings) {
        settings.Set(GameSettings::ScoreServerHost, secure.Url());
        settings.Set(GameSettings::ScoreServerCertificate, made.certificate.string());
    });
    caller->StartRoutine(leaderboard->GetTopScores_Score());
    ASSERT_TRUE(RunUntil([&] { return !leaderboard->UsersData.empty(); }));
    EXPECT_EQ(leaderboard->UsersData.front().UserName, "Ann");
    world.reset(); // before the server it talks to
}

}
