/*
 * Runs saves against a store that refuses writes or reads, and checks that a record which was
 * never read is not overwritten. GameLaunch opens the store in a temporary folder, and a second
 * connection to the same file takes the write lock or renames the table away, so the failures come
 * from the database itself. Each test then frees the store and looks at what the next save or the
 * next launch does. Stored text, the in-memory record and the unsaved state shown to the player
 * are checked side by side.
 */
#include "progress/Progress.h"

#include "engine/ui/Text.h"
#include "progress/UnsavedProgress.h"
#include "progress/XML.h"
#include "support/GameLaunch.h"
#include "support/SecondConnection.h"
#include "ui/UnsavedNotice.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const std::string SettingsKey = "Progress+Settings+_settings";
const std::string GameKey = "Progress+Game+_game";
// Short, so that each write against the lock fails quickly.
constexpr int BusyMilliseconds = 200;

// Searches the values instead of the keys, since the name of a backup key is chosen by the code
// under test.
bool AnyKeyHolds(const KeyValueStore& store, const std::string& text)
{
    const std::vector<std::string> keys = store.Keys();
    return std::ranges::any_of(keys, [&](const std::string& key) { return store.GetString(key) == text; });
}

bool Unsaved(World& world) { return UnsavedProgress::Of(world).IsUnsaved(); }

TEST(HeldRecordTest, AnUnreadableRecordWhoseBackupFailsIsNeverSavedOver)
{
    TempDataFolder folder;
    const std::string original = "<Game><UserName>KEEPME</Game";
    GameLaunch launch(folder, BusyMilliseconds);
    // Stored before the first Progress::game() call, because a record is read on first access and
    // not when the launch is built.
    launch.store.SetString(GameKey, original);
    SecondConnection other(folder.Store());
    // The lock stops writes but not reads: the broken record is still found, while its backup
    // cannot be written.
    other.Run("BEGIN IMMEDIATE; UPDATE kv SET key = key;"); // as an sqlite3 shell would hold it

    EXPECT_EQ(Progress::game().UserName, "no_name_player") << "a fresh record is played";
    EXPECT_TRUE(launch.world.log.Contains("could not be set aside"));
    EXPECT_TRUE(Unsaved(launch.world));
    Progress::Save();
    EXPECT_TRUE(Progress::UnsavedProblem());

    other.Run("ROLLBACK");
    EXPECT_EQ(launch.store.GetString(GameKey), original) << "nothing was written while the store was locked";
    // Set after the lock is gone, so the 7 read back below can only come from the save that
    // follows.
    Progress::game().SetCoins(7);
    Progress::Save();
    EXPECT_TRUE(AnyKeyHolds(launch.store, original)) << "the backup was retried before the save";
    EXPECT_EQ(XML::Deserialize<Progress::Game>(launch.store.GetString(GameKey)).Coins(), 7);
    EXPECT_FALSE(Progress::UnsavedProblem());
    launch.world.Step(0.02f);
    EXPECT_FALSE(Unsaved(launch.world)) << "saving is safe again";
}

TEST(HeldRecordTest, ASaveTheStoreRefusesIsShownUntilASaveGoesThrough)
{
    TempDataFolder folder;
    GameLaunch launch(folder, BusyMilliseconds);
    UnsavedNotice::Follow(launch.world);
    const std::string bar = std::string(UnsavedNotice::ObjectName) + "/Bar/Text";
    Progress::game().SetCoins(3);
    Progress::Save();
    // A good save first, so the failure further down is due to the lock alone.
    ASSERT_FALSE(Unsaved(launch.world));

    SecondConnection other(folder.Store());
    other.Run("BEGIN IMMEDIATE; UPDATE kv SET key = key;"); // a locked store, as a full disk refuses too
    Progress::game().SetCoins(9);
    Progress::Save();
    EXPECT_TRUE(UnsavedProgress::Of(launch.world).LastSaveFailed());
    // The next line dereferences this pointer, hence ASSERT.
    ASSERT_NE(launch.world.Find(bar), nullptr) << "the player is told during play, not only at exit";
    EXPECT_EQ(launch.world.Find(bar)->GetComponent<Text>()->text, UnsavedNotice::SaveFailedMessage);

    other.Run("ROLLBACK");
    Progress::Save();
    EXPECT_FALSE(Unsaved(launch.world));
    EXPECT_EQ(launch.world.Find(UnsavedNotice::ObjectName), nullptr) << "gone once a save went through";
    EXPECT_EQ(XML::Deserialize<Progress::Game>(launch.store.GetString(GameKey)).Coins(), 9);
}

TEST(HeldRecordTest, ARecordTheStoreCannotHandOverIsNotSavedOverInThatRun)
{
    TempDataFolder folder;
    {
        GameLaunch launch(folder);
        Progress::game().SetCoins(40);
        launch.world.Quit();
    }
    std::string stored;
    {
        GameLaunch launch(folder, BusyMilliseconds);
        // The exact stored text, read before the table goes away, to compare with after quitting.
        stored = launch.store.GetString(GameKey);
        // Every read of the store fails while its table is away.
        SecondConnection other(folder.Store());
        other.Run("ALTER TABLE kv RENAME TO kv_away");
        EXPECT_EQ(Progress::game().Coins(), 0) << "the store threw while the record was read";
        // The table is back before Quit, so the store could take a write by then; the unread
        // record must still hold it back.
        other.Run("ALTER TABLE kv_away RENAME TO kv");
        EXPECT_TRUE(Unsaved(launch.world));
        // If quitting did save, this 1 would replace the 40 and the comparison below would fail.
        Progress::game().SetCoins(1);
        launch.world.Quit();
        EXPECT_EQ(launch.store.GetString(GameKey), stored) << "the store is free again, but the record was never read";
        ASSERT_TRUE(Progress::UnsavedProblem());
        EXPECT_NE(Progress::UnsavedProblem()->find(GameKey), std::string::npos) << *Progress::UnsavedProblem();
    }
    // A third launch on the same folder reads the record afresh and finds the 40 coins of the
    // first.
    GameLaunch launch(folder);
    EXPECT_EQ(Progress::game().Coins(), 40) << "the next start reads it";
    EXPECT_FALSE(Unsaved(launch.world));
}

}
