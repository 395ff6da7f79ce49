#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

// The persistent key-value store of strings: one SQLite file, table kv(key, value).
// Every set is durable on its own; SetMany writes a group in one transaction, so a crash leaves
// either all of the group or none of it.
class KeyValueStore {
public:
    // Opens or creates the database; throws std::runtime_error with SQLite's message on failure.
    explicit KeyValueStore(const std::filesystem::path& file);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);
    void SetMany(const std::vector<std::pair<std::string, std::string>>& values);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    void Flush();
    std::vector<std::string> Keys() const;

    const std::filesystem::path& path() const { return file; }

private:
    std::filesystem::path file;
    sqlite3* db = nullptr;
};
