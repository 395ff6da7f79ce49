/*
 * Fills a fixed set of row widgets from the replay archive. Refresh takes the newest files, as
 * many as there are rows, and ShowRow loads each one for its texts; a press then looks up the same
 * row number in files and hands that file to the watcher.
 */
#include "replay/RecentReplays.h"

#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPalette.h"
#include "replay/ReplayArchive.h"

#include <cstdio>
#include <ctime>

void RecentReplays::Start()
{
    // The row number is captured by value, as the loop variable is gone when a press comes.
    for (std::size_t row = 0; row < Rows.size(); ++row)
        Rows[row]->onClick.AddListener([this, row] { OnRowClick(row); });
}

void RecentReplays::Refresh()
{
    // A world may have no archive; the list is then empty, as with an empty folder.
    const ReplayArchive* archive = world().Service<ReplayArchive>();
    files = archive ? archive->Newest() : std::vector<std::filesystem::path>{};
    if (files.size() > Rows.size())
        files.resize(Rows.size());
    // Goes over all the rows, not just the filled ones, so rows left from a longer list are
    // hidden.
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        Rows[row]->gameObject->SetActive(row < files.size());
        if (row < files.size())
            ShowRow(row);
    }
    TextEmpty->gameObject->SetActive(files.empty());
}

void RecentReplays::ShowRow(std::size_t row)
{
    const std::filesystem::path& file = files[row];
    Replay replay;
    if (const auto error = ReplayArchive::Load(file, replay)) {
        Log::Warning("[Replay] " + *error);
        RowTitles[row]->text = "Damaged replay";
        RowDetails[row]->text = file.filename().string();
        RowResults[row]->text = "";
        // Rows are reused between refreshes, so both this path and the normal one set the button's
        // state and each text.
        Rows[row]->interactable = false;
        return;
    }
    RowTitles[row]->text =
        replay.pvp ? "PvP arena " + std::to_string(replay.level + 1) : "Level " + std::to_string(replay.level + 1);
    // Multiplied as doubles, then cut to whole seconds: 18150 steps of 1/60 are 302.5 seconds,
    // shown as 5:02.
    const int seconds = static_cast<int>(static_cast<double>(replay.steps) * replay.step);
    char length[32];
    std::snprintf(length, sizeof length, "%d:%02d", seconds / 60, seconds % 60);
    const std::string date = DateOf(file);
    RowDetails[row]->text = date.empty() ? length : date + "   " + length;
    Text* result = RowResults[row];
    if (replay.result == "won") {
        result->text = "Won";
        result->color = UIPalette::Green;
    } else if (replay.result == "lost") {
        result->text = "Lost";
        result->color = UIPalette::Red;
    } else {
        result->text = "Left";
        result->color = UIPalette::TextMuted;
    }
    Rows[row]->interactable = true;
}

void RecentReplays::OnRowClick(std::size_t row)
{
    if (row < files.size())
        watcher.Watch(files[row]);
}

std::string RecentReplays::DateOf(const std::filesystem::path& file)
{
    std::tm utc{};
    const std::string name = file.filename().string();
    // Only the date at the front is parsed; the character after it must be the '-' before the
    // level or the '.' of the extension.
    const char* end = strptime(name.c_str(), "%Y-%m-%d-%H%M%S", &utc);
    if (!end || (*end != '-' && *end != '.'))
        return "";
    // The name holds UTC, so timegm is needed here: mktime would read it as local time.
    const std::time_t seconds = timegm(&utc);
    std::tm local{};
    localtime_r(&seconds, &local);
    char date[32];
    std::strftime(date, sizeof date, "%e %b %H:%M", &local);
    // %e pads a one-digit day with a space, which is skipped.
    return date[0] == ' ' ? date + 1 : date;
}

void RecentReplays::References(ReferenceVisitor& v)
{
    v.Refs("Rows", Rows);
    v.Refs("RowTitles", RowTitles);
    v.Refs("RowDetails", RowDetails);
    v.Refs("RowResults", RowResults);
    v.Ref("TextEmpty", TextEmpty);
}
