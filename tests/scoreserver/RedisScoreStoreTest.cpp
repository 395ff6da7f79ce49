#include "scoreserver/RedisScoreStore.h"
#include "scoreserver/RedisConnection.h"

#include "support/RedisProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace {

// More threads than the pool has connections, each submitting while the others read.
TEST(RedisScoreStoreTest, ServesManyThreadsAtOnceWithoutLosingASubmission)
{
    const RedisProcess redis;
    RedisScoreStore store("127.0.0.1", redis.Port(), "test:");
    constexpr int Threads = static_cast<int>(RedisScoreStore::MaxConnections) + 8;
    constexpr int PerThread = 60;
    std::vector<ScoreRow> rows;
    for (int t = 0; t < Threads; ++t)
        for (int i = 0; i < PerThread; ++i)
            rows.push_back({"t" + std::to_string(t) + "-" + std::to_string(i), "n" + std::to_string(t),
                            (t * 37 + i * 11) % 97, (t + i) % 13});
    std::vector<std::thread> threads;
    std::atomic<int> wrong = 0;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                const ScoreRow& row = rows[static_cast<std::size_t>(t * PerThread + i)];
                store.Submit(row);
                wrong += store.Find(row.deviceId) != row;
                wrong += store.Place(row.deviceId, Ranking::Kills) == 0;
                wrong += store.Top(Ranking::Score, 5).empty();
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, 0);

    std::sort(rows.begin(), rows.end(), [](const ScoreRow& a, const ScoreRow& b) {
        return a.score != b.score ? a.score > b.score : a.deviceId < b.deviceId;
    });
    EXPECT_EQ(store.Top(Ranking::Score, 50), std::vector<ScoreRow>(rows.begin(), rows.begin() + 50));
    for (std::size_t place : {0u, 1u, 500u, static_cast<unsigned>(rows.size() - 1)})
        EXPECT_EQ(store.Place(rows[place].deviceId, Ranking::Score), static_cast<int>(place) + 1);
}

// Each server process keeps its top lists: a submission through another must still show in the
// next one, also when the board starts again on the same Redis.
TEST(RedisScoreStoreTest, AKeptTopListShowsWhatAnyProcessSubmitted)
{
    const RedisProcess redis;
    RedisScoreStore reader("127.0.0.1", redis.Port(), "test:");
    RedisScoreStore writer("127.0.0.1", redis.Port(), "test:");
    EXPECT_TRUE(reader.Top(Ranking::Score, 50).empty());
    writer.Submit({"a", "Ann", 10, 1});
    EXPECT_EQ(reader.Top(Ranking::Score, 50), (std::vector<ScoreRow>{{"a", "Ann", 10, 1}}));
    EXPECT_EQ(reader.Top(Ranking::Score, 50), (std::vector<ScoreRow>{{"a", "Ann", 10, 1}})) << "kept";
    writer.Submit({"b", "Bob", 20, 0});
    EXPECT_EQ(reader.Top(Ranking::Score, 1), (std::vector<ScoreRow>{{"b", "Bob", 20, 0}}));
    EXPECT_EQ(reader.Top(Ranking::Kills, 50), (std::vector<ScoreRow>{{"a", "Ann", 10, 1}, {"b", "Bob", 20, 0}}));
    writer.Submit({"a", "Ann", 30, 1});
    EXPECT_EQ(reader.Top(Ranking::Score, 1), (std::vector<ScoreRow>{{"a", "Ann", 30, 1}}));

    // Emptied and filled again as often: the versions must not meet those of the kept lists.
    RedisConnection("127.0.0.1", redis.Port()).Command({"FLUSHALL"});
    for (const char* device : {"c", "d", "e"})
        writer.Submit({device, "Cy", 5, 5});
    EXPECT_EQ(reader.Top(Ranking::Score, 1), (std::vector<ScoreRow>{{"c", "Cy", 5, 5}}));
}

TEST(RedisScoreStoreTest, ReplacesConnectionsThatRedisClosedAndReportsARedisThatIsGone)
{
    auto redis = std::make_unique<RedisProcess>();
    RedisScoreStore store("127.0.0.1", redis->Port(), "test:");
    store.Submit({"dev", "Ann", 10, 2});
    // As Redis does to idle clients when it has a time-out set, or at a restart.
    RedisConnection("127.0.0.1", redis->Port()).Command({"CLIENT", "KILL", "TYPE", "normal"});
    EXPECT_EQ(store.Find("dev"), (ScoreRow{"dev", "Ann", 10, 2}));
    RedisConnection("127.0.0.1", redis->Port()).Command({"CLIENT", "KILL", "TYPE", "normal"});
    store.Submit({"dev", "Ann", 12, 2});
    EXPECT_EQ(store.Top(Ranking::Score, 50), (std::vector<ScoreRow>{{"dev", "Ann", 12, 2}}));
    EXPECT_EQ(store.Place("dev", Ranking::Kills), 1);

    EXPECT_THROW(RedisScoreStore("127.0.0.1", redis->Port(), "a*:"), std::runtime_error) << "a pattern in the prefix";
    redis.reset();
    EXPECT_THROW(store.Find("dev"), std::runtime_error);
    EXPECT_THROW(store.Submit({"dev", "Ann", 13, 2}), std::runtime_error);
}

}
