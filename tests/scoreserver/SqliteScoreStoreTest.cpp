#include "scoreserver/SqliteScoreStore.h"
#include "scoreserver/SqliteConnection.h"

#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <thread>

namespace {

// The place as a plain count over the table: what the store answered before it kept an index.
class CountedPlaces {
public:
    explicit CountedPlaces(const std::filesystem::path& file) : connection(file, false)
    {
        for (const char* column : {"score", "kills"}) {
            std::string sql = R"(
                SELECT 1 + (SELECT COUNT(*) FROM scores o WHERE o.{0} > s.{0})
                         + (SELECT COUNT(*) FROM scores o WHERE o.{0} = s.{0} AND o.device_id < s.device_id)
                FROM scores s WHERE s.device_id = ?1)";
            for (std::size_t at; (at = sql.find("{0}")) != std::string::npos;)
                sql.replace(at, 3, column);
            statements.push_back(connection.Prepare(sql));
        }
    }

    int Place(const std::string& device, Ranking ranking)
    {
        SqliteConnection::Query query(connection, statements[ranking == Ranking::Score ? 0 : 1]);
        query.Bind(1, device);
        return query.Next("count") ? query.Integer(0) : 0;
    }

private:
    SqliteConnection connection;
    std::vector<SqliteConnection::Statement> statements;
};

// Ids of varied length, some with bytes above 0x7f, which sort after every ASCII byte.
std::string DeviceId(unsigned number)
{
    static const char* const Stems[] = {"a", "ab", "b", "\xC3\xA9", "Z", "dev-", "dev-\xE2\x82\xAC", "0"};
    return std::string(Stems[number % 8]) + std::to_string(number / 8);
}

class SqliteScoreStoreTest : public ::testing::Test {
protected:
    TempFolder folder{"territories-scores-test"};
    std::filesystem::path file = folder / "scores.sqlite";
};

TEST_F(SqliteScoreStoreTest, PlacesMatchACountOverTheTableOnARandomBoardWithTies)
{
    std::mt19937 random(2024);
    // Narrow value ranges make long runs of ties; the extremes of 32 bits take part.
    const auto randomRow = [&](unsigned devices) {
        const int pick = static_cast<int>(random() % 100);
        const std::int32_t score = pick == 0 ? INT32_MIN : pick == 1 ? INT32_MAX : int(random() % 40) - 3;
        return ScoreRow{DeviceId(random() % devices), "n", score, static_cast<std::int32_t>(random() % 12)};
    };
    std::set<std::string> devices = {"nobody"};
    {
        SqliteScoreStore(file).Submit({"first", "n", 1, 1}); // makes the table
        SqliteConnection other(file, true);
        other.Execute("BEGIN");
        const SqliteConnection::Statement insert =
            other.Prepare("INSERT OR IGNORE INTO scores VALUES(?1, 'n', ?2, ?3)");
        for (int i = 0; i < 3000; ++i) {
            const ScoreRow row = randomRow(4000);
            SqliteConnection::Query(other, insert)
                .Bind(1, row.deviceId)
                .Bind(2, row.score)
                .Bind(3, row.kills)
                .Next("insert");
            devices.insert(row.deviceId);
        }
        other.Execute("COMMIT");
    }
    const auto expectSamePlaces = [&](SqliteScoreStore& store) {
        CountedPlaces counted(file);
        for (const std::string& device : devices)
            for (Ranking ranking : {Ranking::Score, Ranking::Kills})
                ASSERT_EQ(store.Place(device, ranking), counted.Place(device, ranking))
                    << device << (ranking == Ranking::Score ? " by score" : " by kills");
    };
    SqliteScoreStore store(file); // fills its index from the file
    expectSamePlaces(store);
    // Submissions from several threads at once, new devices and better values for known ones,
    // then a few more with runs of one value that split a block of the index.
    std::vector<std::thread> threads;
    std::vector<ScoreRow> rows;
    for (int i = 0; i < 400; ++i)
        rows.push_back(randomRow(5000));
    for (int i = 0; i < 1200; ++i)
        rows.push_back({"tie-" + std::to_string(i), "n", 7, 3});
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (std::size_t i = t; i < rows.size(); i += 8)
                store.Submit(rows[i]);
        });
    for (std::thread& thread : threads)
        thread.join();
    for (const ScoreRow& row : rows)
        devices.insert(row.deviceId);
    expectSamePlaces(store);
}

TEST_F(SqliteScoreStoreTest, PlacesFollowAnotherProgramsEditOfTheFile)
{
    SqliteScoreStore store(file);
    for (const char* device : {"a", "b", "c"})
        store.Submit({device, "n", 10, 1});
    ASSERT_EQ(store.Place("c", Ranking::Score), 3);

    // An operator deletes a cheater and corrects a score by hand.
    SqliteConnection other(file, true);
    other.Execute("DELETE FROM scores WHERE device_id = 'a'; UPDATE scores SET score = 50 WHERE device_id = 'c'");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (store.Place("c", Ranking::Score) != 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(store.Place("c", Ranking::Score), 1);
    EXPECT_EQ(store.Place("b", Ranking::Score), 2);
    EXPECT_EQ(store.Place("a", Ranking::Score), 0);
    EXPECT_EQ(store.Top(Ranking::Score, 50).size(), 2u);
}

// Statements left open hold read snapshots, and then no checkpoint can empty the log: it grows
// by every page written. Reads and writes interleave here as on a busy server.
TEST_F(SqliteScoreStoreTest, KeepsTheLogBoundedUnderALongMixedLoad)
{
    // The bound promised even on a loaded machine, where a descheduled reader delays checkpoints.
    constexpr double Limit = 64 * 1024 * 1024;
    const std::filesystem::path log = file.string() + "-wal";
    SqliteScoreStore store(file);
    std::atomic<bool> stop = false;
    std::atomic<int> submitted = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 12; ++t)
        threads.emplace_back([&, t] {
            std::mt19937 random(t);
            while (!stop) {
                const std::string device = "device-" + std::to_string(random() % 20000);
                if (t < 8) {
                    store.Submit({device, "n", static_cast<std::int32_t>(random() % 100000), 1});
                    ++submitted;
                } else if (t < 10) {
                    store.Top(t == 8 ? Ranking::Score : Ranking::Kills, 50);
                } else if (store.Find(device)) {
                    store.Place(device, Ranking::Score);
                }
            }
        });
    double largest = 0;
    // Four seconds of load, longer when a slow machine (ThreadSanitizer on two cores) has not
    // made a thousand submissions by then: the load is counted, not timed.
    const auto start = std::chrono::steady_clock::now();
    auto loading = [&] {
        const auto now = std::chrono::steady_clock::now();
        const bool enough = now > start + std::chrono::seconds(4) && submitted > 1000;
        return !enough && now < start + std::chrono::seconds(120) && submitted < 30000;
    };
    while (loading() && largest <= Limit) {
        std::error_code error;
        largest = std::max(largest, double(std::filesystem::file_size(log, error)));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_GT(submitted, 1000) << "too little load to tell";
    EXPECT_LE(largest, Limit) << "after " << submitted << " submissions";

    // Once the requests are over nothing may hold a snapshot back: the whole log is copied. (The
    // store's own checkpoint may be under way at that moment: then ask again.)
    SqliteConnection other(file, true);
    const SqliteConnection::Statement checkpoint = other.Prepare("PRAGMA wal_checkpoint(PASSIVE)");
    int busy = 1, frames = -1, copied = -2;
    for (int attempt = 0; attempt < 50 && (busy != 0 || frames != copied); ++attempt) {
        SqliteConnection::Query query(other, checkpoint);
        ASSERT_TRUE(query.Next("checkpoint"));
        busy = query.Integer(0);
        frames = query.Integer(1);
        copied = query.Integer(2);
        if (busy != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(busy, 0);
    EXPECT_EQ(copied, frames) << "pages copied of the pages in the log";
}

}
