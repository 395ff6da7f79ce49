#pragma once
#include "scoreserver/PlaceIndex.h"
#include "scoreserver/ResourcePool.h"
#include "scoreserver/ScoreStore.h"
#include "scoreserver/SqliteConnection.h"

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

// The scores in one SQLite file, a table scores(device_id, user_name, score, kills) with an
// index per ranking, in write-ahead-log mode. One connection writes; submissions that arrive
// while a transaction is being written go together into the next one, so that one sync of the
// log serves them all. Reads take connections of their own from a pool, so a submission never
// waits for a list. Places come from
// a PlaceIndex filled from the table at start. A thread of the store checkpoints the log after
// each commit, beside the next one, so that it stays small, and four times a second refills the
// index when another program changed the file.
class SqliteScoreStore : public ScoreStore {
public:
    static constexpr std::size_t MaxReaders = 16;

    // Makes the file and its table when missing; throws std::runtime_error when it cannot.
    explicit SqliteScoreStore(const std::filesystem::path& file);
    ~SqliteScoreStore() override;
    SqliteScoreStore(const SqliteScoreStore&) = delete;
    SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

    std::vector<ScoreRow> Top(Ranking ranking, int count) override;
    std::optional<ScoreRow> Find(const std::string& deviceId) override;
    int Place(const std::string& deviceId, Ranking ranking) override;
    void Submit(const ScoreRow& row) override;
    std::vector<ScoreRow> Named(const std::string& name, int count) override;

private:
    using Statement = SqliteConnection::Statement;
    using Query = SqliteConnection::Query;

    // A read connection with its statements.
    struct Reader {
        explicit Reader(const std::filesystem::path& file);
        SqliteConnection connection;
        Statement topByScore, topByKills, find, named;
    };

    // A submission waiting for its transaction.
    struct Pending {
        const ScoreRow* row = nullptr;
        bool done = false;
        std::exception_ptr error;
    };

    static ScoreRow ReadRow(const Query& query);
    void Write(const std::vector<Pending*>& batch); // in one transaction, under the write lock
    void Refill(); // the place index from the table, under the write lock
    void Maintain();

    std::mutex queueing;
    std::condition_variable written;
    std::vector<Pending*> queue;
    bool batchUnderWay = false;

    std::mutex writing;
    SqliteConnection writer;
    Statement begin, commit, submit, everyRow;
    long long dataVersion = 0; // the writer's view of changes made by other connections
    ResourcePool<Reader> readers;
    PlaceIndex places;

    SqliteConnection checkpointer;
    std::mutex maintenance;
    std::condition_variable maintenanceDue;
    bool checkpointWanted = false; // a commit added to the log
    bool stopped = false;
    std::thread maintainer;
};
