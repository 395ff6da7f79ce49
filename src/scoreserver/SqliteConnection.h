#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

// One connection to the score file. Errors throw std::runtime_error with SQLite's message.
class SqliteConnection {
public:
    // What is thrown when SQLite finds that the file is no database or a damaged one.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

    // One use of a prepared statement. It is reset when the use ends, even after an error or an
    // early return: a statement left stepping keeps its read snapshot, and the write-ahead log
    // cannot be checkpointed past the oldest snapshot.
    class Query {
    public:
        Query(SqliteConnection& connection, const Statement& statement);
        ~Query();
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;

        Query& Bind(int index, const std::string& text);
        Query& Bind(int index, std::int32_t number);
        // True while there is a row to read; throws on an error, saying what was being done.
        bool Next(const char* doing);
        std::string Text(int column) const;
        std::int32_t Integer(int column) const;

    private:
        SqliteConnection& connection;
        sqlite3_stmt* statement;
    };

    // Read-only or read-write; a read-write one makes the file when missing.
    SqliteConnection(const std::filesystem::path& file, bool writable);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    Statement Prepare(const std::string& sql);
    void Execute(const char* sql);
    // The value of a pragma that answers with one number.
    std::int64_t Pragma(const char* name);
    sqlite3* Handle() const { return db; }
    [[noreturn]] void Fail(const char* doing) const;

private:
    sqlite3* db = nullptr;
};
