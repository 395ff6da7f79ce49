/*
 * Checks that KeyValueStore, kept in an SQLite file, holds on to its values through reopening,
 * copying and sudden death. The simpler tests write, reopen the file and compare. The last one has
 * a writer store numbered generations and acknowledge each through a pipe, is told how many came
 * through before the kill, and then reads the file back to see that groups are whole and
 * acknowledged ones present.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/TempFolder.h"
#include "support/KilledWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <unistd.h>

namespace {
// Contains a quote and SQL, and must come back as an ordinary key, with the table still there.
const std::string Hostile = "x'); DROP TABLE kv; --";

TEST(KeyValueStoreTest, KeepsValuesAcrossARestart)
{
    TempFolder folder;
    const auto file = KeyValueStore::FileIn(folder.path());
    const std::string big(200000, 'z');
    {
        // The block closes this store before the next one opens the same file, which stands for
        // the restart.
        KeyValueStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetString("a", "fallback"), "fallback");
        store.SetString("a", "first");
        store.SetString("a", "second");
        store.SetMany({{"b", ""}, {Hostile, "<xml attr=\"1\">é</xml>"}, {"big", big}});
        store.SetString("gone", "soon");
        store.DeleteKey("gone");
    }
    KeyValueStore store(file);
    EXPECT_EQ(store.GetString("a"), "second");
    EXPECT_TRUE(store.HasKey("b"));
    // An empty value is still a value: the fallback is for keys that don't exist.
    EXPECT_EQ(store.GetString("b", "fallback"), "");
    EXPECT_EQ(store.GetString(Hostile), "<xml attr=\"1\">é</xml>");
    EXPECT_EQ(store.GetString("big"), big);
    // Keys come back sorted, not in the order they were set; the deleted one is absent.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "big", Hostile}));

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    store.SetString("after", "1");
    // Opens the file a second time while the first store is still open, so the write must already
    // be visible to others.
    EXPECT_EQ(KeyValueStore(file).Keys(), std::vector<std::string>{"after"});
}

TEST(KeyValueStoreTest, AfterFlushTheDatabaseFileAloneHoldsEverything)
{
    TempFolder folder;
    KeyValueStore store(folder / "prefs.sqlite");
    store.SetMany({{"a", "1"}, {"b", "2"}});
    // The store stays open during the copy, so it is Flush and not closing that must bring the
    // values into the main file.
    store.Flush();

    // Copy only the main file, as a backup or a crash that loses the journal would.
    std::filesystem::create_directory(folder / "copy");
    std::filesystem::copy_file(folder / "prefs.sqlite", folder / "copy/prefs.sqlite");
    KeyValueStore copy(folder / "copy/prefs.sqlite");
    EXPECT_EQ(copy.GetString("a"), "1");
    EXPECT_EQ(copy.GetString("b"), "2");
}

TEST(KeyValueStoreTest, OpenFailuresAreClearErrors)
{
    TempFolder folder;
    std::ofstream(folder / "garbage.sqlite") << std::string(4096, 'g');
    std::filesystem::create_directory(folder / "a-folder");
    std::vector<std::filesystem::path> bad = {folder / "missing/prefs.sqlite", folder / "garbage.sqlite",
                                              folder / "a-folder"};
    if (geteuid() != 0) { // root writes through any permission
        // The temporary store is closed at the end of this statement, before the write permission
        // is taken away.
        KeyValueStore(folder / "readonly.sqlite").SetString("k", "v");
        std::filesystem::permissions(folder / "readonly.sqlite", std::filesystem::perms::owner_read);
        bad.push_back(folder / "readonly.sqlite");
    }
    for (const auto& file : bad) {
        // Opening must already throw; reaching the line after the constructor is a failure.
        try {
            KeyValueStore store(file);
            ADD_FAILURE() << "opened " << file;
        } catch (const std::runtime_error& error) {
            // The message has to name the file, so that a user can tell which one is at fault.
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        }
    }
}

// Group g writes every key of the group with values only that generation produces, large
// enough to span several database pages.
const int GroupKeys = 6;
std::string GroupValue(long generation, int key)
{
    // Both number and letter identify the value: key 2 of generation 7 is "7:" and 4400 times 'c'.
    // A mix of generations or a shortened value therefore can't compare equal.
    return std::to_string(generation) + ":" + std::string(3000 + key * 700, static_cast<char>('a' + key));
}
std::string GroupKey(int key) { return "group/" + std::to_string(key); }

// Stores the group, then the single key, then sends one byte, so each byte received means a whole
// generation was stored. It never returns: it is killed, or leaves by _exit with 2 after an
// exception or 3 when the pipe fails.
[[noreturn]] void WriteGroupsForever(const std::filesystem::path& file, long generation, int ackPipe)
{
    try {
        KeyValueStore store(file);
        for (;; ++generation) {
            std::vector<std::pair<std::string, std::string>> group;
            for (int key = 0; key < GroupKeys; ++key)
                group.emplace_back(GroupKey(key), GroupValue(generation, key));
            store.SetMany(group);
            store.SetString("single", std::to_string(generation));
            const char ack = 1;
            if (write(ackPipe, &ack, 1) != 1)
                _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
}

// The generation every group key holds; fails the test when the keys disagree or a value is torn.
long StoredGeneration(const KeyValueStore& store)
{
    // The conversion stops at the colon, so "7:aaa" gives 7. A missing key gives 0, and the
    // comparison below then fails.
    const long generation = std::stol(store.GetString(GroupKey(0), "0"));
    for (int key = 0; key < GroupKeys; ++key)
        EXPECT_EQ(store.GetString(GroupKey(key)), GroupValue(generation, key)) << "key " << key;
    // Returned even after a mismatch, as the checks above don't stop the test.
    return generation;
}

TEST(KeyValueStoreTest, AKilledWriterLeavesWholeGroupsAndEveryAcknowledgedWrite)
{
    TempFolder folder;
    const auto file = folder / "prefs.sqlite";
    std::mt19937 random(12345);
    long acknowledged = 0;
    for (int round = 0; round < 6; ++round) {
        // Numbering goes on from the last stored generation, so values left from an earlier round
        // can't pass for new ones.
        const int written = RunAndKillMidWrite(
            random, 20, 4000, [&](int ackPipe) { WriteGroupsForever(file, acknowledged + 1, ackPipe); });
        ASSERT_GE(written, 1) << "the writer died on its own";
        acknowledged += written;

        // Opening the file again is what recovers it after the kill. The store closes at the end
        // of the round, before the next writer starts.
        KeyValueStore store(file);
        ASSERT_TRUE(store.CheckIntegrity());
        const long stored = StoredGeneration(store);
        const long single = std::stol(store.GetString("single"));
        // A commit may land just before the kill and before its acknowledgement.
        EXPECT_TRUE(stored == acknowledged || stored == acknowledged + 1) << stored << " vs " << acknowledged;
        // The single key is written after its group, so a kill between the two leaves it one
        // behind. With 40 acknowledged, the file may hold group 41 and single 40.
        EXPECT_TRUE(single == stored || single == stored - 1) << single << " vs " << stored;
        // Takes over a generation that was stored but not acknowledged, or the next round would
        // count from one too low.
        acknowledged = stored;
    }
}
}
