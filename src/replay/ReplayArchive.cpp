/*
 * Keeps replays as files in one folder. Save picks a free name, writes the text, then trims the
 * folder through Newest, whose order comes from the dates in the names; Load goes the other way,
 * from a file to a checked Replay.
 */
#include "replay/ReplayArchive.h"

#include "engine/core/LimitedFile.h"
#include "replay/ReplayFormat.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <system_error>

namespace {

// Newest matches this ending, so a file still named '.replay.part' is not listed.
constexpr const char* Extension = ".replay";

// 2027-01-03-180512-level4 or 2027-01-03-180512-pvp2: the names sort as the battles were played.
std::string BaseName(const Replay& replay, std::chrono::system_clock::time_point now)
{
    // UTC keeps the names in order when local clocks change.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d-%H%M%S", &utc);
    // A campaign level is counted from 1 here and an arena from 0: level 3 gives 'level4', arena 2
    // gives 'pvp2'.
    return std::string(date) + (replay.pvp ? "-pvp" : "-level") + std::to_string(replay.level + (replay.pvp ? 0 : 1));
}

}

std::optional<std::filesystem::path>
ReplayArchive::Save(const Replay& replay, std::chrono::system_clock::time_point now, std::string& error) const
{
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot make the folder '" + folder.string() + "': " + code.message();
        return std::nullopt;
    }
    const std::string base = BaseName(replay, now);
    std::filesystem::path file = folder / (base + Extension);
    // A second battle of the same second and level gets '-2' before the extension, the next '-3'.
    for (int n = 2; std::filesystem::exists(file, code); ++n)
        file = folder / (base + "-" + std::to_string(n) + Extension);
    // Written aside and renamed, so a crash never leaves half a replay under the real name.
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner block closes the file before it is renamed.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out << ReplayFormat::Write(replay);
        // Flushed before the test, because a full disk may show only when the buffer is written; a
        // file that did not open fails here too.
        if (!out.flush()) {
            error = "cannot write '" + partial.string() + "'";
            std::filesystem::remove(partial, code);
            return std::nullopt;
        }
    }
    std::filesystem::rename(partial, file, code);
    if (code) {
        error = "cannot rename '" + partial.string() + "': " + code.message();
        return std::nullopt;
    }
    const std::vector<std::filesystem::path> kept = Newest();
    // The list is newest first, so with 51 files only index 50, the oldest, goes. A failed removal
    // is ignored, as the new replay is already kept.
    for (std::size_t i = Kept; i < kept.size(); ++i)
        std::filesystem::remove(kept[i], code);
    return file;
}

std::vector<std::filesystem::path> ReplayArchive::Newest() const
{
    std::vector<std::filesystem::path> files;
    std::error_code code;
    // A folder that cannot be opened sets the code and gives an empty list.
    for (std::filesystem::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        if (it->is_regular_file(code) && it->path().extension() == Extension)
            files.push_back(it->path());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.filename() > b.filename(); });
    return files;
}

std::optional<std::string> ReplayArchive::Load(const std::filesystem::path& file, Replay& out)
{
    std::string text;
    if (auto error = LimitedFile::Read(file, text))
        return file.string() + ": " + *error;
    if (auto error = ReplayFormat::Read(text, out))
        return file.string() + (error->line > 0 ? ":" + std::to_string(error->line) : std::string()) + ": " +
               error->message;
    return std::nullopt;
}
