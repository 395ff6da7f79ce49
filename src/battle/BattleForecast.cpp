#include "battle/BattleForecast.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

float StraightDistance(const Area* from, const Area* to)
{
    return glm::distance(from->transform().position(), to->transform().position());
}

void LandOne(BattleForecast::Outlook& outlook, int group)
{
    if (group == outlook.owner) {
        ++outlook.count;
    } else if (outlook.count <= 0) {
        outlook.owner = group;
        ++outlook.count;
    } else if (--outlook.count == 0) {
        outlook.owner = group;
    }
}

// Whole units made over `seconds` at the owner's pace, carrying the part of a unit over in `credit`.
void ProduceOver(BattleForecast::Outlook& outlook, float seconds, float& credit)
{
    credit += seconds / GameplayManager::Instance()->Roster.SpawnTimeOf(outlook.owner);
    const float whole = std::floor(credit);
    credit -= whole;
    const int cap = GameplayManager::Instance()->Roster.GetMax(outlook.owner);
    if (outlook.count < cap)
        outlook.count = std::min(cap, outlook.count + static_cast<int>(whole));
}

}

BattleForecast::BattleForecast(const std::vector<Area*>& areas, const std::vector<Unit*>& units, const Area* only)
{
    std::unordered_map<const Area*, const Area*> sendingTo;
    for (const Area* area : areas)
        arrivals[area];
    for (const Unit* unit : units) {
        if (!unit->AreaDestination)
            continue;
        // The latest unit out of an area shows where the rest of its garrison is going.
        if (unit->Start)
            sendingTo[unit->Start] = unit->AreaDestination;
        if (only && unit->AreaDestination != only)
            continue;
        const float pace = unit->timePerFeet / std::max(1.0f, unit->MoveSpeedCoof);
        const float left =
            glm::distance(unit->transform().position(), unit->AreaDestination->transform().position()) * pace;
        AddArrival(unit->AreaDestination, {left, unit->GroupID, 1});
    }
    for (const Area* area : areas) {
        const auto target = sendingTo.find(area);
        if (area->IsSennding && area->UnitsCount > 0 && target != sendingTo.end() && (!only || target->second == only))
            AddArrival(target->second,
                       {TravelSeconds(area, target->second, area->UnitsCount), area->GroupID, area->UnitsCount});
    }
}

void BattleForecast::AddArrival(const Area* target, Arrival arrival)
{
    std::vector<Arrival>& list = arrivals[target];
    const auto at = std::upper_bound(list.begin(), list.end(), arrival.seconds,
                                     [](float seconds, const Arrival& a) { return seconds < a.seconds; });
    list.insert(at, arrival);
}

float BattleForecast::AddSend(const Area* from, const Area* to, int units, int group)
{
    float speed = 1.0f;
    if (const UnitDataDetails* stats = GameplayManager::Instance()->Roster.AbilitiesOfGroup(group))
        if (stats->HasPerk(Perk::MoveSpeed))
            speed = stats->MoveSpeed * 0.01f + 1.0f;
    const float walk = StraightDistance(from, to) * Unit::DefaultTimePerFeet / speed;
    float last = walk;
    for (int wave = 0; units > 0; ++wave, units -= Area::MaxWaveSize) {
        last = walk + static_cast<float>(wave) * Area::WaveInterval;
        AddArrival(to, {last, group, std::min(units, Area::MaxWaveSize)});
    }
    return last;
}

const std::vector<BattleForecast::Arrival>& BattleForecast::ArrivalsAt(const Area* area) const
{
    static const std::vector<Arrival> none;
    const auto found = arrivals.find(area);
    return found == arrivals.end() ? none : found->second;
}

BattleForecast::Outlook BattleForecast::At(const Area* area, float seconds) const
{
    return At(area, seconds, Arrival{});
}

BattleForecast::Outlook BattleForecast::At(const Area* area, float seconds, const Arrival& extra) const
{
    // A sending area is as good as empty: its garrison is already on the road.
    Outlook outlook{area->GroupID, area->IsSennding ? 0 : area->UnitsCount};
    float now = 0.0f, credit = 0.0f;
    bool extraLanded = extra.units <= 0;
    auto land = [&](const Arrival& arrival) {
        ProduceOver(outlook, arrival.seconds - now, credit);
        now = arrival.seconds;
        for (int i = 0; i < arrival.units; ++i)
            LandOne(outlook, arrival.group);
    };
    for (const Arrival& arrival : ArrivalsAt(area)) {
        if (arrival.seconds > seconds)
            break;
        if (!extraLanded && extra.seconds <= arrival.seconds) {
            land(extra);
            extraLanded = true;
        }
        land(arrival);
    }
    if (!extraLanded && extra.seconds <= seconds)
        land(extra);
    ProduceOver(outlook, std::max(0.0f, seconds - now), credit);
    return outlook;
}

float BattleForecast::TravelSeconds(const Area* from, const Area* to, int units)
{
    const int waves = std::max(1, (units + Area::MaxWaveSize - 1) / Area::MaxWaveSize);
    return StraightDistance(from, to) * Unit::DefaultTimePerFeet + static_cast<float>(waves - 1) * Area::WaveInterval;
}
