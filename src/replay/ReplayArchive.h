#pragma once
#include "replay/Replay.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The folder of a data folder's replays (<data>/replays): each finished battle is kept as
// <date>-<level>.replay, and only the newest Kept stay. Set as a world service by the program;
// a world without one (a test, a simulation) keeps no files.
class ReplayArchive {
public:
    static constexpr std::size_t Kept = 50;

    explicit ReplayArchive(std::filesystem::path folder) : folder(std::move(folder)) { }

    const std::filesystem::path& Folder() const { return folder; }
    // Writes the replay and deletes the oldest beyond Kept; the file written, or why not.
    std::optional<std::filesystem::path> Save(const Replay& replay, std::chrono::system_clock::time_point now,
                                              std::string& error) const;
    // The replays kept, newest first.
    std::vector<std::filesystem::path> Newest() const;
    // The replay in a file, or why it cannot be read ("file:3: ...").
    static std::optional<std::string> Load(const std::filesystem::path& file, Replay& out);

private:
    std::filesystem::path folder;
};
