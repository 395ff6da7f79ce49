#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// How the progress reaches the key-value store of the world. A failing store is logged, never
// thrown into the game: play goes on with what is in memory.
class ProgressStore {
public:
    // The stored text, or nothing when the key is absent or the store cannot be read.
    static std::optional<std::string> Read(const std::string& key);
    // All values in one transaction: a save is kept whole or not at all.
    static void Write(const std::vector<std::pair<std::string, std::string>>& values);
    static void Flush();
    static void DeleteAll();
    // Keeps a record that could not be read under a key of its own that no save writes, so a
    // later save cannot destroy it, and says so in the log.
    static void KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem);
};
