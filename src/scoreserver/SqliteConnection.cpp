/*
 * Wraps SQLite's C interface so that destructors release the handles and failed steps become
 * exceptions. A statement is prepared once and then used through a Query: bind its parameters,
 * call Next, and read columns while it returns true. Connections are opened without SQLite's own
 * mutex, so callers must keep a connection and its statements to one thread at a time.
 */
#include "scoreserver/SqliteConnection.h"

#include <sqlite3.h>

#include <stdexcept>

void SqliteConnection::StatementDeleter::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteConnection::SqliteConnection(const std::filesystem::path& file, bool writable)
{
    const int flags = writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    const int opened = sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed
        // here, as the destructor does not run when a constructor throws. The message is copied
        // before the close.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close(db);
        throw std::runtime_error("cannot open the score database '" + file.string() + "': " + message);
    }
    sqlite3_busy_timeout(db, 5000);
}

// close_v2 waits for statements still owned elsewhere, so the order of destruction is free.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(db); }

void SqliteConnection::Fail(const char* doing) const
{
    const std::string message = std::string("score database: ") + doing + ": " + sqlite3_errmsg(db);
    // The low byte is the primary code, so an extended one such as 267 (SQLITE_CORRUPT_VTAB) still
    // counts as 11, SQLITE_CORRUPT.
    const int code = sqlite3_errcode(db) & 0xff;
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw Damaged(message);
    throw std::runtime_error(message);
}

SqliteConnection::Statement SqliteConnection::Prepare(const std::string& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
        Fail("cannot prepare a statement");
    return Statement(statement);
}

void SqliteConnection::Execute(const char* sql)
{
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail("cannot set up the table");
}

std::int64_t SqliteConnection::Pragma(const char* name)
{
    const Statement statement = Prepare(std::string("PRAGMA ") + name);
    // Declared after the statement, so it is destroyed first and resets the statement before that
    // is finalized.
    Query query(*this, statement);
    return query.Next("cannot read a setting") ? query.Integer(0) : 0;
}

SqliteConnection::Query::Query(SqliteConnection& connection, const Statement& statement)
    : connection(connection), statement(statement.get())
{
}

SqliteConnection::Query::~Query()
{
    sqlite3_reset(statement);
    // A reset alone keeps the bindings, and the next use would start with the old values.
    sqlite3_clear_bindings(statement);
}

SqliteConnection::Query& SqliteConnection::Query::Bind(int index, const std::string& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a caller may pass a temporary.
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

SqliteConnection::Query& SqliteConnection::Query::Bind(int index, std::int32_t number)
{
    sqlite3_bind_int(statement, index, number);
    return *this;
}

bool SqliteConnection::Query::Next(const char* doing)
{
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW)
        return true;
    if (step != SQLITE_DONE)
        connection.Fail(doing);
    return false;
}

std::string SqliteConnection::Query::Text(int column) const
{
    // The text is fetched before its length, so that the length is that of the UTF-8 form. A NULL
    // column reads as "".
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

std::int32_t SqliteConnection::Query::Integer(int column) const { return sqlite3_column_int(statement, column); }
