#include "scoreserver/SqliteScoreStore.h"

#include "scoreserver/ScoreProtocol.h"

#include <sqlite3.h>

#include <chrono>

namespace {
constexpr const char* Columns = "SELECT device_id, user_name, score, kills FROM scores";

std::string TopSql(const char* column)
{
    return std::string(Columns) + " ORDER BY " + column + " DESC, device_id LIMIT ?1";
}

// Makes the table and its indexes on a connection of its own, before the others open the file.
std::filesystem::path Prepared(const std::filesystem::path& file)
{
    SqliteConnection setup(file, true);
    setup.Execute("PRAGMA journal_mode=WAL");
    setup.Execute("CREATE TABLE IF NOT EXISTS scores(device_id TEXT PRIMARY KEY, user_name TEXT NOT NULL,"
                  " score INTEGER NOT NULL, kills INTEGER NOT NULL)");
    setup.Execute("CREATE INDEX IF NOT EXISTS scores_by_score ON scores(score DESC, device_id)");
    setup.Execute("CREATE INDEX IF NOT EXISTS scores_by_kills ON scores(kills DESC, device_id)");
    setup.Execute("CREATE INDEX IF NOT EXISTS scores_by_name ON scores(user_name)");
    return file;
}
}

SqliteScoreStore::Reader::Reader(const std::filesystem::path& file)
    : connection(file, false),
      topByScore(connection.Prepare(TopSql("score"))),
      topByKills(connection.Prepare(TopSql("kills"))),
      find(connection.Prepare(std::string(Columns) + " WHERE device_id = ?1")),
      named(connection.Prepare(std::string(Columns) + " WHERE user_name = ?1 LIMIT ?2"))
{
}

SqliteScoreStore::SqliteScoreStore(const std::filesystem::path& file)
    : writer(Prepared(file), true),
      readers(MaxReaders, [file] { return std::make_unique<Reader>(file); }),
      checkpointer(file, true)
{
    // The thread below copies the log into the file after every commit, beside the next one,
    // so that a submission does not wait for it. The writer still checkpoints itself should the
    // log pass 16 MB, which bounds it under any load. A log that once grew (a long reader held
    // checkpoints back) shrinks when it starts over.
    writer.Execute("PRAGMA wal_autocheckpoint=4096");
    writer.Execute("PRAGMA journal_size_limit=16777216");
    // A submission walks the table and three indexes; on a big board most of their pages would
    // otherwise be read from the file again for each one.
    writer.Execute("PRAGMA cache_size=-65536");
    begin = writer.Prepare("BEGIN IMMEDIATE");
    commit = writer.Prepare("COMMIT");
    submit = writer.Prepare(R"(
        INSERT INTO scores(device_id, user_name, score, kills) VALUES(?1, ?2, ?3, ?4)
        ON CONFLICT(device_id) DO UPDATE SET
            user_name = CASE WHEN instr(user_name, ?5) > 0 THEN user_name ELSE excluded.user_name END,
            score = max(score, excluded.score),
            kills = max(kills, excluded.kills)
        RETURNING score, kills)");
    everyRow = writer.Prepare(Columns);
    checkpointer.Pragma("user_version"); // a first read opens the log, which a checkpoint needs
    readers.Take(); // fails here, not in a request, when the file cannot be read
    {
        const std::lock_guard lock(writing);
        Refill();
    }
    maintainer = std::thread([this] { Maintain(); });
}

SqliteScoreStore::~SqliteScoreStore()
{
    {
        const std::lock_guard lock(maintenance);
        stopped = true;
    }
    maintenanceDue.notify_all();
    maintainer.join();
}

ScoreRow SqliteScoreStore::ReadRow(const Query& query)
{
    return {query.Text(0), query.Text(1), query.Integer(2), query.Integer(3)};
}

void SqliteScoreStore::Refill()
{
    dataVersion = writer.Pragma("data_version");
    std::vector<ScoreRow> rows;
    Query query(writer, everyRow);
    while (query.Next("cannot read the table"))
        rows.push_back(ReadRow(query));
    places.Reset(rows);
}

void SqliteScoreStore::Maintain()
{
    using Clock = std::chrono::steady_clock;
    constexpr auto VersionCheckEvery = std::chrono::milliseconds(250);
    std::unique_lock lock(maintenance);
    Clock::time_point versionChecked = Clock::now();
    while (!stopped) {
        maintenanceDue.wait_until(lock, versionChecked + VersionCheckEvery,
                                  [this] { return stopped || checkpointWanted; });
        if (stopped)
            break;
        checkpointWanted = false;
        lock.unlock();
        // Passive: it copies what no reader still needs and never blocks a request.
        sqlite3_wal_checkpoint_v2(checkpointer.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (Clock::now() - versionChecked >= VersionCheckEvery) {
            versionChecked = Clock::now();
            try {
                const std::lock_guard write(writing);
                if (writer.Pragma("data_version") != dataVersion)
                    Refill(); // an operator's edit, say: places follow the file
            } catch (const std::exception&) {
                // The next round tries again; the requests report their own errors.
            }
        }
        lock.lock();
    }
}

std::vector<ScoreRow> SqliteScoreStore::Top(Ranking ranking, int count)
{
    const auto reader = readers.Take();
    Query query(reader->connection, ranking == Ranking::Score ? reader->topByScore : reader->topByKills);
    query.Bind(1, count);
    std::vector<ScoreRow> rows;
    while (query.Next("cannot read the top list"))
        rows.push_back(ReadRow(query));
    return rows;
}

std::optional<ScoreRow> SqliteScoreStore::Find(const std::string& deviceId)
{
    const auto reader = readers.Take();
    Query query(reader->connection, reader->find);
    query.Bind(1, deviceId);
    if (!query.Next("cannot read a row"))
        return std::nullopt;
    return ReadRow(query);
}

std::vector<ScoreRow> SqliteScoreStore::Named(const std::string& name, int count)
{
    const auto reader = readers.Take();
    Query query(reader->connection, reader->named);
    query.Bind(1, name);
    query.Bind(2, count);
    std::vector<ScoreRow> rows;
    while (query.Next("cannot look a name up"))
        rows.push_back(ReadRow(query));
    return rows;
}

int SqliteScoreStore::Place(const std::string& deviceId, Ranking ranking) { return places.Place(deviceId, ranking); }

void SqliteScoreStore::Submit(const ScoreRow& row)
{
    Pending mine;
    mine.row = &row;
    std::unique_lock lock(queueing);
    queue.push_back(&mine);
    written.wait(lock, [&] { return mine.done || !batchUnderWay; });
    if (!mine.done) {
        // No batch is being written: this one writes everything queued, its own row included.
        batchUnderWay = true;
        const std::vector<Pending*> batch = std::move(queue);
        queue.clear();
        lock.unlock();
        try {
            Write(batch);
        } catch (...) { // out of memory: still release the others
            for (Pending* pending : batch)
                pending->error = std::current_exception();
        }
        lock.lock();
        for (Pending* pending : batch)
            pending->done = true;
        batchUnderWay = false;
        written.notify_all();
    }
    if (mine.error)
        std::rethrow_exception(mine.error);
}

void SqliteScoreStore::Write(const std::vector<Pending*>& batch)
{
    const std::lock_guard lock(writing);
    std::vector<PlaceIndex::Values> stored;
    try {
        Query(writer, begin).Next("cannot begin a transaction");
        for (const Pending* pending : batch) {
            const ScoreRow& row = *pending->row;
            Query query(writer, submit);
            query.Bind(1, row.deviceId).Bind(2, row.userName).Bind(3, row.score).Bind(4, row.kills);
            query.Bind(5, std::string(ScoreProtocol::BanMarker));
            if (!query.Next("cannot store a score"))
                writer.Fail("cannot store a score");
            stored.push_back({query.Integer(0), query.Integer(1)});
        }
        Query(writer, commit).Next("cannot commit the scores");
    } catch (...) {
        // Nothing of the batch is kept, and every submission in it reports the failure.
        sqlite3_exec(writer.Handle(), "ROLLBACK", nullptr, nullptr, nullptr); // none open is fine too
        for (Pending* pending : batch)
            pending->error = std::current_exception();
        return;
    }
    for (std::size_t i = 0; i < batch.size(); ++i)
        places.Set(batch[i]->row->deviceId, stored[i]);
    {
        const std::lock_guard wake(maintenance);
        checkpointWanted = true;
    }
    maintenanceDue.notify_one();
}
