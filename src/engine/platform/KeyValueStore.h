#pragma once
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// The persistent key-value store of strings: one SQLite file, table kv(key, value).
// Every set is durable on its own; SetMany writes a group in one transaction, so a crash leaves
// either all of the group or none of it.
class KeyValueStore {
public:
    static constexpr std::string_view FileName = "prefs.sqlite";

    // How long an operation waits for another connection's lock before it fails.
    static constexpr int DefaultBusyMilliseconds = 5000;

    // Opens or creates the database; throws std::runtime_error with SQLite's message on failure.
    explicit KeyValueStore(const std::filesystem::path& file, int busyMilliseconds = DefaultBusyMilliseconds);
    // The store of a data folder: <dataFolder>/prefs.sqlite.
    static std::filesystem::path FileIn(const std::filesystem::path& dataFolder);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Every operation throws std::runtime_error when SQLite fails; nothing is half-written then.
    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    void SetMany(const std::vector<std::pair<std::string, std::string>>& values);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Moves the journal into the database file, so the file alone holds everything.
    void Flush();
    std::vector<std::string> Keys() const;
    // SQLite's own consistency check of the file.
    bool CheckIntegrity() const;

    const std::filesystem::path& path() const { return file; }

private:
    using RowReader = std::function<void(sqlite3_stmt*)>;
    // Runs one statement with its text parameters bound, handing each result row to onRow.
    void Run(std::string_view what, const char* sql, std::initializer_list<std::string_view> parameters = {},
             const RowReader& onRow = {}) const;
    void Upsert(const std::string& key, const std::string& value);
    [[noreturn]] void Fail(std::string_view what) const;

    std::filesystem::path file;
    sqlite3* db = nullptr;
};
