#pragma once
#include <string>
#include <utility>
#include <vector>

// How the progress reaches the key-value store of the world. A failing store is logged, never
// thrown into the game: play goes on with what is in memory, and the caller learns whether the
// operation happened.
class ProgressStore {
public:
    struct Stored {
        enum class State { Absent, Present, Unreachable };
        State state = State::Absent;
        std::string text; // when present
        std::string problem; // when unreachable: why the store could not say
    };

    static Stored Read(const std::string& key);
    // All values in one transaction: a save is kept whole or not at all. False when it failed.
    static bool Write(const std::vector<std::pair<std::string, std::string>>& values);
    static bool Flush();
    static bool DeleteAll();
    // Keeps a record that could not be read under a key of its own that no save writes, so a
    // later save cannot destroy it, and says so in the log. False when it could not be kept.
    static bool KeepUnreadable(const std::string& key, const std::string& text, const std::string& problem);
};
