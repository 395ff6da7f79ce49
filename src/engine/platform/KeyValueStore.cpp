/*
 * Turns each operation of the store into an SQL statement on a single SQLite connection. The
 * operations go through Run, which prepares, binds, steps and finalizes the statement and passes
 * rows to a small lambda that collects the result. Fail turns SQLite's error into an exception.
 * The constructor restricts the file's rights before opening it and sets the waiting time before
 * the first statement.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/core/OwnerOnlyFile.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {
// Lets a unique_ptr own a statement, so it is released even when onRow or Fail throws.
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length, as SQLite may convert the value on the first call.
    // Using the length keeps any zero bytes inside the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}
}

KeyValueStore::KeyValueStore(const std::filesystem::path& file, int busyMilliseconds) : file(file)
{
    // SQLite gives its journal files the rights of the database file.
    OwnerOnlyFile::Restrict(file, OwnerOnlyFile::Missing::Create);
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually returns a handle even when opening fails, and a constructor that throws gets
    // no destructor call, so the handle is closed in the catch.
    try {
        if (opened != SQLITE_OK)
            Fail("cannot open");
        // SQLite quietly falls back to reading only; a store that cannot save must say so now.
        if (sqlite3_db_readonly(db, "main") == 1)
            throw std::runtime_error("Key-value store '" + file.string() + "': the file is read-only");
        // Set before the statements below, which may themselves meet another connection's lock.
        sqlite3_busy_timeout(db, busyMilliseconds);
        // With a write-ahead log and a full sync at each commit, a crash keeps every committed
        // transaction and none of an unfinished one.
        Run("cannot open", "PRAGMA journal_mode=WAL");
        Run("cannot open", "PRAGMA synchronous=FULL");
        Run("cannot open", "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    } catch (...) {
        sqlite3_close_v2(db);
        db = nullptr;
        throw;
    }
}

std::filesystem::path KeyValueStore::FileIn(const std::filesystem::path& dataFolder) { return dataFolder / FileName; }

KeyValueStore::~KeyValueStore() { sqlite3_close_v2(db); }

void KeyValueStore::Fail(std::string_view what) const
{
    // db is null only if SQLite could not allocate the connection. The message describes the
    // latest call on db, so Fail must come straight after the call that failed.
    const char* reason = db ? sqlite3_errmsg(db) : "out of memory";
    throw std::runtime_error("Key-value store '" + file.string() + "': " + std::string(what) + ": " + reason);
}

void KeyValueStore::Run(std::string_view what, const char* sql, std::initializer_list<std::string_view> parameters,
                        const RowReader& onRow) const
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK)
        Fail(what);
    std::unique_ptr<sqlite3_stmt, StatementFinalizer> statement(raw);
    // SQLite counts parameters from 1: {key, value} fills ?1 and ?2. SQLITE_TRANSIENT makes it
    // copy the text at once.
    int index = 1;
    for (std::string_view parameter : parameters)
        sqlite3_bind_text64(raw, index++, parameter.data(), parameter.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    int stepped;
    while ((stepped = sqlite3_step(raw)) == SQLITE_ROW)
        if (onRow)
            onRow(raw);
    if (stepped != SQLITE_DONE)
        Fail(what);
}

bool KeyValueStore::HasKey(const std::string& key) const
{
    bool found = false;
    // The row itself is the answer, so a key stored with an empty value is found too.
    Run("cannot look up '" + key + "'", "SELECT 1 FROM kv WHERE key = ?1", {key}, [&](sqlite3_stmt*) { found = true; });
    return found;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const
{
    // Replaced only when a row comes back; a stored empty string is returned as it is, not as the
    // fallback.
    std::string value = fallback;
    Run("cannot read '" + key + "'", "SELECT value FROM kv WHERE key = ?1", {key},
        [&](sqlite3_stmt* row) { value = ColumnText(row, 0); });
    return value;
}

void KeyValueStore::Upsert(const std::string& key, const std::string& value)
{
    // One statement covers both a new and an existing key. Called alone it is its own transaction;
    // within SetMany it joins the open one.
    Run("cannot write '" + key + "'",
        "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        {key, value});
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) { Upsert(key, value); }

void KeyValueStore::SetMany(const std::vector<std::pair<std::string, std::string>>& values)
{
    // IMMEDIATE takes the write lock now, so a busy database fails before anything is written. It
    // stands outside the try because there is nothing to roll back yet. If a key occurs twice in
    // values, the later one wins.
    Run("cannot start a transaction", "BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : values)
            Upsert(key, value);
        Run("cannot commit", "COMMIT");
    } catch (...) {
        // Called directly with its result ignored: through Run, a failing rollback would throw and
        // hide the error that led here.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void KeyValueStore::DeleteKey(const std::string& key)
{
    // A key that is not there matches no row, which is not an error.
    Run("cannot delete '" + key + "'", "DELETE FROM kv WHERE key = ?1", {key});
}

void KeyValueStore::DeleteAll() { Run("cannot delete every key", "DELETE FROM kv"); }

void KeyValueStore::Flush() { Run("cannot flush", "PRAGMA wal_checkpoint(TRUNCATE)"); }

std::vector<std::string> KeyValueStore::Keys() const
{
    std::vector<std::string> keys;
    // The default collation compares bytes, so "Zebra" comes before "apple".
    Run("cannot list the keys", "SELECT key FROM kv ORDER BY key", {},
        [&](sqlite3_stmt* row) { keys.push_back(ColumnText(row, 0)); });
    return keys;
}

bool KeyValueStore::CheckIntegrity() const
{
    std::string verdict;
    // SQLite answers with a single row "ok" or with rows describing problems; keeping just the
    // last row is enough to tell these apart.
    Run("cannot check the file", "PRAGMA integrity_check", {},
        [&](sqlite3_stmt* row) { verdict = ColumnText(row, 0); });
    return verdict == "ok";
}
