#pragma once
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

// Another connection to a store's database, as another program (an sqlite3 shell, a second copy
// of the game) would have, to take locks and change things behind the game's back.
class SecondConnection {
public:
    explicit SecondConnection(const std::filesystem::path& database)
    {
        if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) {
            sqlite3_close(db);
            throw std::runtime_error("cannot open " + database.string());
        }
    }
    ~SecondConnection() { sqlite3_close(db); }
    SecondConnection(const SecondConnection&) = delete;
    SecondConnection& operator=(const SecondConnection&) = delete;

    void Run(const char* statements)
    {
        char* error = nullptr;
        if (sqlite3_exec(db, statements, nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string message = error ? error : sqlite3_errmsg(db);
            sqlite3_free(error);
            throw std::runtime_error(std::string(statements) + ": " + message);
        }
    }

private:
    sqlite3* db = nullptr;
};
