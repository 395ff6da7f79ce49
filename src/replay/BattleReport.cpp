/*
 * Fills the report panel: ShowTimeline sets the chart and its figures, while Start and
 * SetReplayFile tie the watch button to whether a replay file is known.
 */
#include "replay/BattleReport.h"

#include "common/GroupIds.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "replay/TimelineChart.h"

#include <cstdio>

void BattleReport::Start()
{
    ButtonWatch->onClick.AddListener([this] { OnButtonWatchClick(); });
    ButtonWatch->interactable = replayFile.has_value();
}

void BattleReport::ShowTimeline(const StrengthTimeline& timeline)
{
    // chartSprite owns the picture and Chart gets a plain pointer, so a second call must point
    // Chart at the new sprite, the old one being freed here.
    chartSprite = std::make_unique<Sprite>("BattleTimeline", TimelineChart::Draw(timeline, 780, 260));
    Chart->sprite = chartSprite.get();
    TextFigures->text = Figures(timeline);
}

std::string BattleReport::Figures(const StrengthTimeline& timeline)
{
    // The fraction is cut: 125.9 seconds show as 2:05.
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

void BattleReport::OnButtonWatchClick()
{
    // Tested again because the method is public and can be called without the button.
    if (replayFile)
        watcher.Watch(*replayFile);
}

void BattleReport::References(ReferenceVisitor& v)
{
    v.Ref("Chart", Chart);
    v.Ref("TextFigures", TextFigures);
    v.Ref("ButtonWatch", ButtonWatch);
}
