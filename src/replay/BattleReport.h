#pragma once
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "replay/ReplayWatcher.h"
#include "replay/StrengthTimeline.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class Button;
class Image;
class Text;

// The battle's story on a level-end panel: the strength timeline as a small chart, its figures
// (length, units sent and lost, areas taken), and "Watch replay", which opens the battle's replay in a
// window of its own while the game stays where it is.
class BattleReport : public Component {
public:
    Image* Chart = nullptr;
    Text* TextFigures = nullptr;
    Button* ButtonWatch = nullptr;

    void ShowTimeline(const StrengthTimeline& timeline);
    // The player's figures as the report shows them, a line each.
    static std::string Figures(const StrengthTimeline& timeline);
    // The file the battle's replay was kept in; none: nothing to watch.
    void SetReplayFile(std::optional<std::filesystem::path> file);
    const std::optional<std::filesystem::path>& ReplayFile() const { return replayFile; }
    void OnButtonWatchClick();

    void Start() override;
    void References(ReferenceVisitor& v) override;

private:
    std::unique_ptr<Sprite> chartSprite;
    std::optional<std::filesystem::path> replayFile;
    ReplayWatcher watcher;
};
