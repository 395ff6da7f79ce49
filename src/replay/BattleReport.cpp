#include "replay/BattleReport.h"

#include "common/GroupIds.h"
#include "engine/core/Log.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "replay/TimelineChart.h"

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

void BattleReport::Start()
{
    ButtonWatch->onClick.AddListener([this] { OnButtonWatchClick(); });
    ButtonWatch->interactable = replayFile.has_value();
}

void BattleReport::ShowTimeline(const StrengthTimeline& timeline)
{
    chartSprite = std::make_unique<Sprite>("BattleTimeline", TimelineChart::Draw(timeline, 780, 260));
    Chart->sprite = chartSprite.get();
    TextFigures->text = Figures(timeline);
}

std::string BattleReport::Figures(const StrengthTimeline& timeline)
{
    const int seconds = static_cast<int>(timeline.seconds);
    const StrengthTimeline::Side* player = timeline.SideOf(GroupIds::Player);
    char figures[160];
    std::snprintf(figures, sizeof figures, "Battle of %d:%02d\n%d units sent, %d lost\n%d areas taken", seconds / 60,
                  seconds % 60, timeline.unitsSent, player ? player->lost : 0, timeline.areasTaken);
    return figures;
}

void BattleReport::SetReplayFile(std::optional<std::filesystem::path> file)
{
    replayFile = std::move(file);
    ButtonWatch->interactable = replayFile.has_value();
}

// The program itself with --replay, started without a shell: the file's name is never parsed.
void BattleReport::OnButtonWatchClick()
{
    if (!replayFile)
        return;
    ReapWatchers();
    std::error_code code;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", code).string();
    if (code) {
        Log::Error("[Replay] Cannot find the program to watch the replay: " + code.message());
        return;
    }
    std::string option = "--replay", file = replayFile->string();
    char* arguments[] = {program.data(), option.data(), file.data(), nullptr};
    pid_t child = 0;
    if (const int failed = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error("[Replay] Cannot start the replay's window: " + std::string(std::strerror(failed)));
        return;
    }
    watchers.push_back(child);
    Log::Info("[Replay] Watching " + file);
}

// Collects the replay windows closed since, without waiting for any still open.
void BattleReport::ReapWatchers()
{
    std::erase_if(watchers, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) == child; });
}

void BattleReport::OnDestroy() { ReapWatchers(); }

void BattleReport::References(ReferenceVisitor& v)
{
    v.Ref("Chart", Chart);
    v.Ref("TextFigures", TextFigures);
    v.Ref("ButtonWatch", ButtonWatch);
}
