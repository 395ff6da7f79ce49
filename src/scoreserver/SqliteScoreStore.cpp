/*
 * Keeps the leaderboard in one SQLite table, with an index for each ranking. The constructor opens
 * the file, creates what is missing and prepares one statement per query, which later calls reuse.
 * Because the connection and the statements are shared, each public operation holds the mutex
 * while it resets its statement, binds the values and steps it. SQLite errors are thrown as
 * std::runtime_error with SQLite's own message.
 */
#include "scoreserver/SqliteScoreStore.h"

#include "scoreserver/ScoreProtocol.h"

#include <sqlite3.h>

#include <stdexcept>

namespace {
// Two subqueries rather than one with OR, so that each walks its index.
constexpr const char* PlaceSql = R"(
    SELECT 1 + (SELECT COUNT(*) FROM scores o WHERE o.{0} > s.{0})
             + (SELECT COUNT(*) FROM scores o WHERE o.{0} = s.{0} AND o.device_id < s.device_id)
    FROM scores s WHERE s.device_id = ?1)";

// Column names cannot be bound as parameters, so they are put into the text before it is prepared.
// The loop ends because the column names used do not contain the placeholder.
std::string WithColumn(const char* sql, const char* column)
{
    std::string text = sql;
    for (std::size_t at; (at = text.find("{0}")) != std::string::npos;)
        text.replace(at, 3, column);
    return text;
}

void Bind(sqlite3_stmt* statement, int index, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite take its own copy. Submit needs that, as its ban marker is a
    // temporary string that is gone before the statement runs.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
}

void SqliteScoreStore::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteScoreStore::SqliteScoreStore(const std::filesystem::path& file)
{
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed; without one, the message comes from the result code.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close(db);
        throw std::runtime_error("cannot open the score database '" + file.string() + "': " + message);
    }
    // Waits up to five seconds for a lock held by another connection before a call fails as busy.
    sqlite3_busy_timeout(db, 5000);
    // A constructor that throws gets no destructor call, so the catch below has to close the
    // database itself.
    try {
        Execute("PRAGMA journal_mode=WAL");
        // The table has to exist before the indexes and the statements, because SQLite checks
        // names against the schema when it prepares them.
        Execute("CREATE TABLE IF NOT EXISTS scores(device_id TEXT PRIMARY KEY, user_name TEXT NOT NULL,"
                " score INTEGER NOT NULL, kills INTEGER NOT NULL)");
        // The index has the order of the top list, so the first rows can be read from it without
        // sorting the table.
        Execute("CREATE INDEX IF NOT EXISTS scores_by_score ON scores(score DESC, device_id)");
        Execute("CREATE INDEX IF NOT EXISTS scores_by_kills ON scores(kills DESC, device_id)");
        constexpr const char* TopSql = "SELECT device_id, user_name, score, kills FROM scores"
                                       " ORDER BY {0} DESC, device_id LIMIT ?1";
        topByScore = Prepare(WithColumn(TopSql, "score").c_str());
        topByKills = Prepare(WithColumn(TopSql, "kills").c_str());
        // Place is 1 plus the rows with a higher value plus the equal ones with a smaller device
        // id. With a at 900 and b and c at 700, c gets 1 + 1 + 1 = 3.
        placeByScore = Prepare(WithColumn(PlaceSql, "score").c_str());
        placeByKills = Prepare(WithColumn(PlaceSql, "kills").c_str());
        find = Prepare("SELECT device_id, user_name, score, kills FROM scores WHERE device_id = ?1");
        // In the update part a plain column is the stored value and excluded is the submitted one:
        // 700 stored and 500 submitted keep 700. ?5 is the ban marker, looked for in the stored
        // name.
        submit = Prepare(R"(
            INSERT INTO scores(device_id, user_name, score, kills) VALUES(?1, ?2, ?3, ?4)
            ON CONFLICT(device_id) DO UPDATE SET
                user_name = CASE WHEN instr(user_name, ?5) > 0 THEN user_name ELSE excluded.user_name END,
                score = max(score, excluded.score),
                kills = max(kills, excluded.kills))");
    } catch (...) {
        Close();
        throw;
    }
}

SqliteScoreStore::~SqliteScoreStore() { Close(); }

void SqliteScoreStore::Close()
{
    // The statements are finalized first, since sqlite3_close refuses to close a connection that
    // still has some. Those not yet prepared are null, and resetting them does nothing.
    for (Statement* statement : {&topByScore, &topByKills, &placeByScore, &placeByKills, &find, &submit})
        statement->reset();
    sqlite3_close(db);
}

void SqliteScoreStore::Fail(const char* what)
{
    // The message belongs to the latest call on the connection, so Fail has to come straight after
    // the call that failed.
    throw std::runtime_error(std::string("score database: ") + what + ": " + sqlite3_errmsg(db));
}

SqliteScoreStore::Statement SqliteScoreStore::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    // The persistent flag tells SQLite that the statement will be kept and reused for long.
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail("cannot prepare a statement");
    return Statement(statement);
}

void SqliteScoreStore::Execute(const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("cannot set up the table");
}

ScoreRow SqliteScoreStore::ReadRow(sqlite3_stmt* statement)
{
    const auto text = [&](int column) {
        // The text is fetched before its length, so that the length counts the bytes of this very
        // text. A NULL column gives an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
    };
    // The column numbers rely on the top and find queries selecting id, name, score and kills in
    // this order.
    return {text(0), text(1), sqlite3_column_int(statement, 2), sqlite3_column_int(statement, 3)};
}

std::vector<ScoreRow> SqliteScoreStore::Top(Ranking ranking, int count)
{
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = (ranking == Ranking::Score ? topByScore : topByKills).get();
    // The reset comes first because values cannot be bound to a statement that is still under way.
    // The old bindings survive it and are overwritten next.
    sqlite3_reset(statement);
    sqlite3_bind_int(statement, 1, count);
    std::vector<ScoreRow> rows;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        rows.push_back(ReadRow(statement));
    // The loop also ends on an error, which must not pass for a shorter list.
    if (step != SQLITE_DONE)
        Fail("cannot read the top list");
    return rows;
}

std::optional<ScoreRow> SqliteScoreStore::Find(const std::string& deviceId)
{
    std::lock_guard lock(mutex);
    sqlite3_reset(find.get());
    Bind(find.get(), 1, deviceId);
    const int step = sqlite3_step(find.get());
    // The id is the primary key, so there is one row or none; finishing at once means none.
    if (step == SQLITE_DONE)
        return std::nullopt;
    if (step != SQLITE_ROW)
        Fail("cannot read a row");
    return ReadRow(find.get());
}

int SqliteScoreStore::Place(const std::string& deviceId, Ranking ranking)
{
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = (ranking == Ranking::Score ? placeByScore : placeByKills).get();
    sqlite3_reset(statement);
    Bind(statement, 1, deviceId);
    const int step = sqlite3_step(statement);
    // The query starts from the device's own row, so an unknown device yields no result row and
    // gets place 0.
    if (step == SQLITE_DONE)
        return 0;
    if (step != SQLITE_ROW)
        Fail("cannot read a place");
    return sqlite3_column_int(statement, 0);
}

void SqliteScoreStore::Submit(const ScoreRow& row)
{
    std::lock_guard lock(mutex);
    sqlite3_stmt* statement = submit.get();
    sqlite3_reset(statement);
    Bind(statement, 1, row.deviceId);
    Bind(statement, 2, row.userName);
    sqlite3_bind_int(statement, 3, row.score);
    sqlite3_bind_int(statement, 4, row.kills);
    Bind(statement, 5, std::string(ScoreProtocol::BanMarker));
    // An insert returns no rows, so done is its one successful outcome; the change is then
    // committed, as no wider transaction is open.
    if (sqlite3_step(statement) != SQLITE_DONE)
        Fail("cannot store a score");
}
