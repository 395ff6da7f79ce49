#pragma once
#include "engine/core/Component.h"
#include "replay/ReplayWatcher.h"

#include <filesystem>
#include <string>
#include <vector>

class Button;
class Text;

// The newest replays of the archive, a row each (the level or arena, when, how long, how it
// ended), newest first; pressing a row opens its replay in a window of its own. An empty archive
// says so, and a file that cannot be read shows as damaged and opens nothing.
class RecentReplays : public Component {
public:
    std::vector<Button*> Rows;
    std::vector<Text*> RowTitles; // beside Rows
    std::vector<Text*> RowDetails;
    std::vector<Text*> RowResults;
    Text* TextEmpty = nullptr;

    // Reads the archive again; done each time the list shows.
    void Refresh();
    // The file each shown row opens, by row.
    const std::vector<std::filesystem::path>& Files() const { return files; }
    void OnRowClick(std::size_t row);

    // When the replay's file was written, in local time ("3 Jan 19:23"), read from its name as
    // the archive gives it; empty when the name is not one of the archive's.
    static std::string DateOf(const std::filesystem::path& file);

    void Start() override;
    void OnEnable() override { Refresh(); }
    void References(ReferenceVisitor& v) override;

private:
    void ShowRow(std::size_t row);

    std::vector<std::filesystem::path> files;
    ReplayWatcher watcher;
};
