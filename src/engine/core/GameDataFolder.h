#pragma once
#include <filesystem>

// The folder of the game's own read-only data (world, fonts list, music). An installed program
// (<prefix>/games/territories or <prefix>/bin/territories) reads <prefix>/share/territories; a
// program run from its build folder reads the source tree it was built from. --data-root names
// another folder, before anything is read.
class GameDataFolder {
public:
    static const std::filesystem::path& Path();
    // Called once at start, before the first Path().
    static void Set(std::filesystem::path folder);
    // Where an installed program at `program` finds its data; empty when it is not installed.
    static std::filesystem::path InstalledBeside(const std::filesystem::path& program);
};
