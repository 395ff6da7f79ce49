/*
 * Picks the data folder from the environment and tests that it can be used by writing a small file
 * into it and removing it again.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

std::filesystem::path DataFolder::DefaultPath()
{
    // A variable that is set but empty counts as unset; otherwise the path would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "territories";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "territories";
    return "territories-data";
}

std::optional<std::string> DataFolder::Prepare(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return "cannot create the data folder '" + folder.string() + "': " + error.message();
    if (!std::filesystem::is_directory(folder))
        return "the data folder '" + folder.string() + "' is not a folder";
    const std::filesystem::path probe = folder / ".write-test";
    bool written;
    {
        // The inner block closes the stream before the file is removed.
        std::ofstream out(probe);
        // The flush matters: two bytes would otherwise sit in the stream's buffer, and a failed
        // write would go unnoticed here.
        written = (out << "ok") && out.flush();
    }
    // Gone whether or not the write went through: a failed probe must not leave a file behind.
    std::filesystem::remove(probe, error);
    if (!written)
        return "cannot write in the data folder '" + folder.string() + "'";
    return std::nullopt;
}
