/*
 * Follows the progress records through whole launches: first start, saving, restarting, completing
 * old saves, replacing unreadable ones and resetting. Each GameLaunch stands for one run of the
 * game on a temporary folder, and a test that needs a restart ends one launch in a block and opens
 * another on the same folder. Records are loaded on first access through Progress::game() or
 * Progress::settings(), so a test can plant text in the store beforehand. Results are checked both
 * in memory and by parsing the stored XML, and ExpectFirstStartState holds the shared picture of a
 * fresh game.
 */
#include "progress/Progress.h"

#include "common/DebugVORN.h"
#include "missions/MissionsManager.h"
#include "progress/SetAsideRecords.h"
#include "progress/XML.h"
#include "support/GameLaunch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Game = Progress::Game;

// Spelled out instead of taken from Progress::PersistedFields(), so that a changed key, which
// would leave existing saves unfound, fails here.
const std::string SettingsKey = "Progress+Settings+_settings";
const std::string GameKey = "Progress+Game+_game";

// A unit without an ID becomes "(null)", so it shows up in a failed comparison instead of being
// dropped and shifting the list.
std::vector<std::string> Ids(const std::vector<Game::Unit>& units)
{
    std::vector<std::string> ids;
    for (const Game::Unit& unit : units)
        ids.push_back(unit.ID.value_or("(null)"));
    return ids;
}

// Used after a first start, after a restart without play, after an unreadable record was replaced
// and after a reset, so it may check only what holds in all four. The call to Progress::game() is
// also what loads or creates the record when nothing has touched it yet.
void ExpectFirstStartState()
{
    const Game& game = Progress::game();
    EXPECT_EQ(Ids(game.Units), (std::vector<std::string>{"Miner",
                                                         "Elf_King",
                                                         "Elf_Assassin",
                                                         "Elf_01",
                                                         "Undead_King",
                                                         "Undead_Footman_02",
                                                         "Undead_Skeleton",
                                                         "Goblin_King",
                                                         "Goblin_Hunter",
                                                         "Human_Knight_Templar",
                                                         "Human_Knight_Dark",
                                                         "Human_Gladiator_Closed",
                                                         "Human_Knight_01",
                                                         "Human_Knight_Heavy_02",
                                                         "Human_Knight_03",
                                                         "Human_King",
                                                         "Human_Executioner",
                                                         "Human_Wizard",
                                                         "Human_Jester",
                                                         "Human_Doctor",
                                                         "Human_Princess"}));
    // The expected ownership is i == 0: the Miner is owned and the other twenty heroes are not.
    for (std::size_t i = 0; i < game.Units.size(); ++i) {
        EXPECT_EQ(game.Units[i].IsBought, i == 0) << i;
        EXPECT_EQ(game.Units[i].Level(), 1);
        EXPECT_EQ(game.Units[i].Duplicates(), 0);
        EXPECT_FALSE(game.Units[i].NeedDuplicatesToUnlock);
    }
    EXPECT_EQ(game.CurrentCharacterID, "Miner");

    // Type and ID pairs in the order of the record; the IDs do not rise with the position.
    const std::vector<std::pair<std::string, std::string>> ladders = {
        {"CompleteLevels", "300"}, {"ConquerAreas", "100"}, {"DefeatEnemyUnits", "200"}, {"UpgradeUnit", "599"},
        {"TimeSpent", "700"},      {"BuyColors", "600"},    {"SummonUnit", "801"},       {"CompletePVPLevels", "900"}};
    // ASSERT, because the loop below indexes the achievements by the length of the expected list.
    ASSERT_EQ(game.Achievements.size(), ladders.size());
    for (std::size_t i = 0; i < ladders.size(); ++i) {
        EXPECT_EQ(game.Achievements[i].Type, ladders[i].first);
        EXPECT_EQ(game.Achievements[i].ID, ladders[i].second);
        EXPECT_EQ(game.Achievements[i].Level, 1);
        EXPECT_EQ(game.Achievements[i].Value, 0);
        EXPECT_FALSE(game.Achievements[i].Collected);
    }
    EXPECT_EQ(game.CollectedDailyMissionReward, std::vector<bool>(6, false));
    // Ten colours with the first one unlocked.
    std::vector<bool> colours(10, false);
    colours[0] = true;
    EXPECT_EQ(game.SaveColors, colours);
    // The time comes from the real clock, so the year gets a lower bound instead of an exact
    // value.
    EXPECT_GE(game.TimeFirstLaunch.Year(), 2020);
    EXPECT_EQ(game.TimeFirstLaunch.Kind(), DateTimeKind::Local);
    EXPECT_EQ(game.PVPLeagueID, 1);
    EXPECT_EQ(game.Coins(), 0);
    EXPECT_EQ(game.Crystals(), 0);
    EXPECT_EQ(game.UserScore(), 0);
    EXPECT_TRUE(game.DailyMissions.empty());
    EXPECT_TRUE(Progress::settings().IsSetup);
}

TEST(ProgressTest, FirstStartThenSecondStart)
{
    TempDataFolder folder;
    // Declared outside the block so that the second launch can be compared with the first after
    // that one is gone.
    DateTime firstLaunch;
    {
        GameLaunch launch(folder);
        DebugVORN::IsDebug = true;
        ExpectFirstStartState();
        EXPECT_EQ(launch.world.log.CountContaining("Start Init completed"), 1u);
        EXPECT_TRUE(launch.store.Keys().empty()) << "nothing is written before a save trigger";
        GameObject* holder = launch.world.Find("Progress");
        ASSERT_NE(holder, nullptr);
        // The component on the scene object and both accessors must be one and the same instance.
        EXPECT_EQ(holder->GetComponent<Progress>(), &Progress::instance());
        EXPECT_EQ(&Progress::GetInstance(), &Progress::instance());

        firstLaunch = Progress::game().TimeFirstLaunch;
        launch.world.Quit();
        // Quitting writes both records, even though the test changed nothing in them.
        EXPECT_EQ(launch.store.Keys(), (std::vector<std::string>{GameKey, SettingsKey}));
    }
    GameLaunch launch(folder);
    // Set as in the first launch, so that the log line missing below is missing under the same
    // setting.
    DebugVORN::IsDebug = true;
    ExpectFirstStartState();
    EXPECT_EQ(Progress::game().TimeFirstLaunch.Ticks(), firstLaunch.Ticks());
    EXPECT_FALSE(launch.world.log.Contains("Start Init completed"));
    // Loading completes lists that are too short. Comparing the text before and after Quit shows
    // that a complete record does not grow by another set of heroes or colours on each start.
    const std::string stored = launch.store.GetString(GameKey);
    launch.world.Quit();
    EXPECT_EQ(launch.store.GetString(GameKey), stored) << "a second start appends nothing";
}

// A key joins the class, the nested type and the field with plus signs: the _game field of type
// Game in Progress gives "Progress+Game+_game". The order of the fields is checked too, settings
// before game.
TEST(ProgressTest, StoreKeysFollowTheTypeAndFieldNames)
{
    World world;
    const auto& fields = Progress::PersistedFields();
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].name, "_settings");
    EXPECT_EQ(fields[0].key, SettingsKey);
    EXPECT_EQ(fields[1].name, "_game");
    EXPECT_EQ(fields[1].key, GameKey);
}

TEST(ProgressTest, EverySaveTriggerWritesTheWholeProgress)
{
    // One way of causing a save; the name labels a failure in the loop.
    struct Trigger {
        const char* name;
        std::function<void(World&)> fire;
    } triggers[] = {
        {"scene load", [](World& w) { w.LoadScene("Next"); }},
        {"pause", [](World& w) { w.SendApplicationPause(true); }},
        {"resume", [](World& w) { w.SendApplicationPause(false); }},
        {"quit", [](World& w) { w.Quit(); }},
        {"explicit save", [](World&) { Progress::Save(); }},
    };
    for (const Trigger& trigger : triggers) {
        // A new folder and launch per trigger, so records written by the trigger before cannot
        // make this one pass.
        TempDataFolder folder;
        GameLaunch launch(folder);
        // The scene load trigger needs a scene of this name to go to.
        launch.world.RegisterScene("Next", [](World&) {});
        // Both values differ from the defaults, 0 coins and sound on, so a record written without
        // the changes is noticed.
        Progress::game().SetCoins(321);
        Progress::settings().IsSound = false;
        trigger.fire(launch.world);
        ASSERT_EQ(launch.store.Keys().size(), 2u) << trigger.name;
        EXPECT_EQ(XML::Deserialize<Game>(launch.store.GetString(GameKey)).Coins(), 321) << trigger.name;
        EXPECT_FALSE(XML::Deserialize<Progress::Settings>(launch.store.GetString(SettingsKey)).IsSound) << trigger.name;
    }
}

TEST(ProgressTest, SavingOneField)
{
    TempDataFolder folder;
    GameLaunch launch(folder);
    Progress& progress = Progress::instance();
    // The name must match exactly: wrong case, a missing underscore and an empty name each write
    // nothing and do not throw.
    progress.SaveField("_Game");
    progress.SaveField("game");
    progress.SaveField("");
    EXPECT_TRUE(launch.store.Keys().empty()) << "no field has those names";

    progress.SaveField("_game");
    EXPECT_EQ(launch.store.Keys(), std::vector<std::string>{GameKey});
    Progress::Save<Progress::Settings>();
    EXPECT_EQ(launch.store.Keys(), (std::vector<std::string>{GameKey, SettingsKey}));

    // The change stays in memory while settings are saved, so the stored colour is still 0. Saving
    // Game then brings it to 3.
    Progress::game().IdColor = 3;
    Progress::Save<Progress::Settings>();
    EXPECT_EQ(XML::Deserialize<Game>(launch.store.GetString(GameKey)).IdColor, 0);
    Progress::Save<Game>();
    EXPECT_EQ(XML::Deserialize<Game>(launch.store.GetString(GameKey)).IdColor, 3);
}

// Three launches: the first saves and then has its game record spoiled, the second sets that text
// aside under a backup key and starts afresh, the third meets another unreadable record and must
// leave the first backup as it was.
TEST(ProgressTest, AnUnreadableRecordIsKeptAsideAndReplaced)
{
    TempDataFolder folder;
    // Breaks off inside an element, as a text cut short would.
    const std::string garbage = "<?xml version=\"1.0\"?><Game><SecureCoins>12";
    {
        GameLaunch launch(folder);
        Progress::settings().IsVibration = false;
        Progress::game().SetCoins(40);
        launch.world.Quit();
        // Written after Quit, or the save on quitting would replace it.
        launch.store.SetString(GameKey, garbage);
    }
    std::string backupKey;
    {
        GameLaunch launch(folder);
        EXPECT_FALSE(Progress::settings().IsVibration) << "the readable record still loads";
        // The 40 coins of the first launch are expected to be gone from play, as the fresh record
        // starts at 0.
        ExpectFirstStartState();
        const std::vector<std::string> keys = launch.store.Keys();
        // Settings, game and one backup.
        ASSERT_EQ(keys.size(), 3u);
        // The plus sign at the end of the prefix rules out the record's own key, which is GameKey
        // with nothing after it.
        backupKey = *std::ranges::find_if(keys, [](const std::string& k) { return k.starts_with(GameKey + "+"); });
        EXPECT_TRUE(backupKey.starts_with(GameKey + "+unreadable-")) << backupKey;
        EXPECT_EQ(launch.store.GetString(backupKey), garbage);
        // For the player to be told, with where it is kept.
        const std::vector<SetAsideRecords::Kept>& told = SetAsideRecords::Of(launch.world).All();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].key, GameKey);
        EXPECT_EQ(told[0].backup, backupKey);
        EXPECT_EQ(told[0].store, launch.store.path());
        const std::vector<std::string> lines = launch.world.log.Lines();
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
            return line.starts_with("Error: [Progress] The stored record \"" + GameKey + "\" could not be read") &&
                   line.find(backupKey) != std::string::npos;
        }));
        launch.world.Quit();
        EXPECT_EQ(launch.store.GetString(backupKey), garbage) << "saving leaves the backup alone";
        // Well-formed this time, but "red" is no number, so the reading fails on the value and not
        // on the XML.
        launch.store.SetString(GameKey, "<Game><IdColor>red</IdColor></Game>");
    }
    GameLaunch launch(folder);
    // Called for its effect: this first access reads the record and sets it aside.
    Progress::game();
    launch.world.Quit();
    const std::vector<std::string> keys = launch.store.Keys();
    // Settings, game and two backups.
    EXPECT_EQ(keys.size(), 4u) << "a second unreadable record gets a backup of its own";
    EXPECT_EQ(launch.store.GetString(backupKey), garbage);
    EXPECT_EQ(XML::Deserialize<Game>(launch.store.GetString(GameKey)).Coins(), 0);
}

TEST(ProgressTest, AnOlderSaveIsCompleted)
{
    TempDataFolder folder;
    GameLaunch launch(folder);
    // Planted before the first access to Progress, which then loads these texts as if an earlier
    // run had left them.
    launch.store.SetString(SettingsKey, "<Settings><IsSetup>true</IsSetup></Settings>");
    // Coins and Level appear here without their masked counterparts, so the plain elements alone
    // must be enough to restore the amounts.
    launch.store.SetString(GameKey, "<Game><Coins>75</Coins><Units><Unit><ID>Miner</ID><IsBought>true</IsBought>"
                                    "<Level>4</Level></Unit></Units><SaveColors><boolean>true</boolean>"
                                    "<boolean>true</boolean></SaveColors></Game>");
    const Game& game = Progress::game();
    EXPECT_EQ(game.Coins(), 75);
    // The one stored unit stays in front and the full list of 21 goes behind it, 1 + 21 = 22. The
    // Miner is therefore in the list twice, at index 0 with level 4 and at index 1 as the newly
    // added one.
    EXPECT_EQ(game.Units.size(), 22u) << "a short hero list gets the 21 records appended";
    EXPECT_EQ(game.Units[0].Level(), 4);
    EXPECT_TRUE(game.Units[1].IsBought) << "the first appended record is owned";
    EXPECT_EQ(game.Achievements.size(), 8u);
    EXPECT_EQ(game.CollectedDailyMissionReward.size(), 6u);
    EXPECT_EQ(game.SaveColors, (std::vector<bool>{true, true})) << "already set up: no colours appended";
}

TEST(ProgressTest, ResetProgressLeavesTheFirstStartState)
{
    TempDataFolder folder;
    GameLaunch launch(folder);
    DebugVORN::IsDebug = true;
    Game& game = Progress::game();
    // Ownership, level, coins and launch time all move away from the first start values, so
    // whatever a reset left behind would show in the check below.
    game.SetCoins(900);
    game.Units[3].IsBought = true;
    game.Achievements[0].Level = 4;
    game.TimeFirstLaunch = DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Local);
    Progress::Save();
    // A key that Progress does not own. The reset empties the whole store, so this one goes as
    // well.
    launch.store.SetString("Other", "1");

    Progress::ResetProgress();
    EXPECT_TRUE(launch.store.Keys().empty());
    ExpectFirstStartState();
    // The launch time is taken anew instead of keeping the year 2021 set above.
    EXPECT_GT(Progress::game().TimeFirstLaunch.Year(), 2021);
    // Once for the first access and once more after the reset.
    EXPECT_EQ(launch.world.log.CountContaining("Start Init completed"), 2u);
}

// The coins and the current level are set to values other than their defaults to show that neither
// feeds into these two results.
TEST(ProgressTest, RetiredLooksReadZero)
{
    World world;
    Game& game = Progress::game();
    game.SetCoins(5);
    game.CurrentLevel = 30;
    EXPECT_EQ(game.IdBuilding(), 0);
    EXPECT_EQ(game.IdFighter(), 0);
}

// The upgrades came after the first saves: a record without them reads level 0, one with them
// keeps its levels across a restart.
TEST(ProgressTest, UpgradeLevelsAreKeptAndOlderRecordsHaveNone)
{
    TempDataFolder folder;
    {
        GameLaunch launch(folder);
        launch.store.SetString(GameKey, "<Game><Coins>75</Coins></Game>");
        Game& game = Progress::game();
        EXPECT_EQ(game.UpgradeUnits + game.UpgradeSpawn + game.UpgradeProfit, 0);
        // Three different levels, so that two fields swapped in writing or reading would be
        // noticed.
        game.UpgradeUnits = 1;
        game.UpgradeSpawn = 5;
        game.UpgradeProfit = 3;
        launch.world.Quit();
        EXPECT_NE(launch.store.GetString(GameKey).find("<UpgradeSpawn>5</UpgradeSpawn>"), std::string::npos);
    }
    GameLaunch launch(folder);
    const Game& game = Progress::game();
    EXPECT_EQ(game.UpgradeLevel(UpgradeKind::Units), 1);
    EXPECT_EQ(game.UpgradeLevel(UpgradeKind::Spawn), 5);
    EXPECT_EQ(game.UpgradeLevel(UpgradeKind::Profit), 3);
    // The coins came in as a plain element and were saved again by the first launch; the rewritten
    // record must still give 75.
    EXPECT_EQ(game.Coins(), 75);
}

}
