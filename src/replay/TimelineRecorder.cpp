/*
 * Follows one battle at a time and builds its timeline. Begin resets the state, LateUpdate
 * advances the clock, notes changes of owner and takes the samples that are due, and End hands the
 * result to the Recorded listeners. The recording flag gates all of it, so events outside a battle
 * change nothing. Samples line up across sides: index i means second i for each of them.
 */
#include "replay/TimelineRecorder.h"

#include "battle/Area.h"
#include "battle/EventsManager.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "common/GroupIds.h"
#include "engine/core/ReferenceVisitor.h"
#include "engine/core/Time.h"
#include "world/ColorSettings.h"
#include "world/ColorSettingsGlobal.h"

#include <algorithm>

void TimelineRecorder::Attach(GameplayManager& gameplay)
{
    Gameplay = &gameplay;
    // Adds the whole garrison as it stands when the event arrives.
    auto sent = [this](Area* from, Area*) {
        if (recording)
            timeline.unitsSent += from->UnitsCount;
    };
    events.Listen(gameplay, {[this] { Begin(); }, sent, [this](bool) { End(); }, [this] { End(); }});
    // Removing the earlier token first keeps a second Attach from counting each fall twice.
    EventsManager::OnUnitFell->Remove(fellToken);
    fellToken = EventsManager::OnUnitFell->Add([this](int group) { Fell(group); });
}

// Every side has its line from the battle's first step, before any unit can meet another; the
// neutral areas are no side.
void TimelineRecorder::Fell(int group)
{
    if (!recording)
        return;
    if (StrengthTimeline::Side* side = timeline.SideOf(group))
        ++side->lost;
}

void TimelineRecorder::OnDestroy()
{
    events.Release();
    // The event is static and its callback holds this component's address, so it must not stay
    // registered once the component is gone.
    EventsManager::OnUnitFell->Remove(fellToken);
}

void TimelineRecorder::Begin()
{
    timeline = {};
    recording = true;
    elapsed = 0.0;
    // An empty owner list makes the next LateUpdate read the owners afresh and take the sample for
    // second 0.
    owners.clear();
}

void TimelineRecorder::Sample()
{
    std::vector<std::pair<int, int>> strength; // group, units
    auto add = [&](int group, int units) {
        // Groups of zero and below are neutral and get no line.
        if (group <= 0)
            return;
        auto found =
            std::find_if(strength.begin(), strength.end(), [group](const auto& s) { return s.first == group; });
        if (found == strength.end())
            strength.emplace_back(group, units);
        else
            found->second += units;
    };
    for (const Area* area : Gameplay->Areas)
        add(area->GroupID, area->UnitsCount);
    for (const Unit* unit : Gameplay->Units)
        add(unit->GroupID, 1);
    // The sides all have this many samples before a new one is added. A side first seen at the
    // fourth sample gets three zeros and then its count, and one missing from the tally gets a
    // zero, so the lengths stay equal.
    const std::size_t samples = timeline.sides.empty() ? 0 : timeline.sides.front().strength.size();
    for (const auto& [group, units] : strength) {
        StrengthTimeline::Side* side = timeline.SideOf(group);
        if (!side) {
            StrengthTimeline::Side added;
            added.group = group;
            if (ColorSettingsGlobal* colours = ColorSettingsGlobal::Instance())
                added.colour = colours->GetColor(group).colorAreaFull;
            added.strength.assign(samples, 0);
            // In group order: the player's side first.
            side = &*timeline.sides.insert(
                std::upper_bound(timeline.sides.begin(), timeline.sides.end(), group,
                                 [](int g, const StrengthTimeline::Side& s) { return g < s.group; }),
                added);
        }
        side->strength.push_back(units);
    }
    // A side that is gone keeps a line, at nothing.
    for (StrengthTimeline::Side& side : timeline.sides)
        if (side.strength.size() == samples)
            side.strength.push_back(0);
}

void TimelineRecorder::LateUpdate()
{
    // No time passes while the game is paused, so nothing is sampled or compared.
    if (!recording || Time::deltaTime() <= 0.0f)
        return;
    const std::vector<Area*>& areas = Gameplay->Areas;
    // The sizes differ on the first step after Begin or when the number of areas changes. The
    // owners are then taken as they are, without counting captures.
    if (owners.size() != areas.size()) {
        owners.clear();
        for (const Area* area : areas)
            owners.push_back(area->GroupID);
        Sample();
    }
    elapsed += Time::deltaTime();
    timeline.seconds = static_cast<float>(elapsed);
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i]->GroupID != owners[i]) {
            owners[i] = areas[i]->GroupID;
            timeline.captures.push_back({timeline.seconds, owners[i]});
            timeline.areasTaken += owners[i] == GroupIds::Player;
        }
    // At 2.3 seconds three samples are due, for seconds 0, 1 and 2. One step adds at most one
    // here, so a long step is caught up over the following ones.
    const std::size_t due = static_cast<std::size_t>(elapsed) + 1;
    if (!timeline.sides.empty() && timeline.sides.front().strength.size() < due)
        Sample();
}

void TimelineRecorder::End()
{
    // Deciding a battle, leaving it and quitting all lead here; the flag lets only the first raise
    // Recorded.
    if (!recording)
        return;
    recording = false;
    Recorded.Invoke(timeline);
}

void TimelineRecorder::References(ReferenceVisitor& v) { v.Ref("Gameplay", Gameplay); }
