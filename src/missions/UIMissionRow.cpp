/*
 * Writes a record's progress into the row's widgets and keeps the collect button wired while the
 * row is enabled. Draw is there for derived rows, which receive the tap through OnCollectClick.
 */
#include "missions/UIMissionRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "missions/MissionTexts.h"

#include <algorithm>
#include <string>

namespace {

void ShowAll(const std::vector<GameObject*>& objects, bool show)
{
    for (GameObject* object : objects)
        object->SetActive(show);
}

} // namespace

void UIMissionRow::OnEnable()
{
    listeners.Add(ButtonCollect, [this] { OnCollectClick(); });
}

void UIMissionRow::OnDisable() { listeners.RemoveAll(); }

void UIMissionRow::Draw(const Progress::Game::Mission& record, const MissionsManager::Mission& row)
{
    TextReward->text = std::to_string(row.Reward);
    TextTitle->text = MissionTexts::Title(row);
    TextValue->text = MissionTexts::ProgressText(record.Value, row);
    FillBar->fillAmount = std::clamp(MissionTexts::ProgressFraction(record.Value, row), 0.0f, 1.0f);

    const bool reached = record.Value >= row.Value;
    // All three lists are hidden before one is shown, so an object listed under two states still
    // ends up visible. An unreached target wins over the collected flag.
    ShowAll(ObjsNotCompleted, false);
    ShowAll(ObjsCompleted, false);
    ShowAll(ObjsCollected, false);
    ShowAll(!reached ? ObjsNotCompleted : record.Collected ? ObjsCollected : ObjsCompleted, true);
    ButtonCollect->interactable = MissionsManager::IsReadyToCollect(record.Value, record.Collected, row);
}
