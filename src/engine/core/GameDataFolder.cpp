/*
 * Settles where the game's data is read from. A folder given to Set wins; otherwise the first Path
 * call looks beside the running program, falls back to the compiled-in directory and keeps that
 * answer for later calls.
 */
#include "engine/core/GameDataFolder.h"

#include <optional>
#include <system_error>

namespace {

// Written only by Set, at start, before any thread reads it.
std::optional<std::filesystem::path>& Chosen()
{
    static std::optional<std::filesystem::path> chosen;
    return chosen;
}

std::filesystem::path Found()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        std::filesystem::path installed = GameDataFolder::InstalledBeside(program);
        if (!installed.empty())
            return installed;
    }
    return TERRITORIES_DATA_DIR;
}

}

const std::filesystem::path& GameDataFolder::Path()
{
    if (const std::optional<std::filesystem::path>& chosen = Chosen())
        return *chosen;
    static const std::filesystem::path found = Found();
    return found;
}

void GameDataFolder::Set(std::filesystem::path folder) { Chosen() = std::move(folder); }

std::filesystem::path GameDataFolder::InstalledBeside(const std::filesystem::path& program)
{
    // Two steps up drop the program's name and its folder: /usr/games/territories gives /usr, then
    // /usr/share/territories.
    const std::filesystem::path data = program.parent_path().parent_path() / "share" / "territories";
    std::error_code error;
    // With the error code a failed lookup does not throw; it counts as not installed.
    return std::filesystem::is_regular_file(data / "world" / "world.txt", error) ? data : std::filesystem::path();
}
