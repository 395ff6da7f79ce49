#include "battle/BattleForecast.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

float StraightDistance(const Area* from, const Area* to)
{
    return glm::distance(from->transform().position(), to->transform().position());
}

// A timer that adds the frame's time and starts again from zero once it reaches `interval`
// fires every whole number of frames, a little later than the interval itself.
float Framed(float interval)
{
    const float step = Time::deltaTime();
    if (step <= 0.0f)
        return interval;
    float timer = 0.0f;
    int frames = 0;
    for (; timer < interval; ++frames)
        timer += step;
    return static_cast<float>(frames) * step;
}

// An area's making of units as Area runs it: its timer runs while the area is left alone; a
// foreign unit that lands stops it until the area's one-second rest clock next ticks.
class Making {
public:
    explicit Making(const Area* area)
        : on(area->IsAutoGanerate),
          credit(area->spawnTimer / IntervalOf(area->GroupID)),
          restPeriod(Framed(1.0f)),
          nextTick(restPeriod - area->timeOffAutoGanerate)
    {
    }

    // Whole units made from `from` to `to` seconds at the owner's pace, up to its cap.
    void Over(BattleForecast::Outlook& outlook, float from, float to)
    {
        if (!on && nextTick > to)
            return;
        const float start = on ? from : nextTick;
        on = true;
        while (nextTick <= to)
            nextTick += restPeriod;
        credit += (to - start) / IntervalOf(outlook.owner);
        const float whole = std::floor(credit);
        credit -= whole;
        const int cap = GameplayManager::Instance()->Roster.GetMax(outlook.owner);
        if (outlook.count < cap)
            outlook.count = std::min(cap, outlook.count + static_cast<int>(whole));
    }

    void Land(BattleForecast::Outlook& outlook, int group)
    {
        if (group == outlook.owner) {
            ++outlook.count;
        } else if (outlook.count <= 0) {
            outlook.owner = group;
            ++outlook.count;
        } else if (--outlook.count == 0) {
            outlook.owner = group;
            on = true;
        } else {
            on = false;
        }
    }

private:
    // Worked out again only when the owner changes: a crowd lands many times on one owner.
    float IntervalOf(int owner)
    {
        if (owner != intervalOwner) {
            intervalOwner = owner;
            interval = Framed(GameplayManager::Instance()->Roster.SpawnTimeOf(owner));
        }
        return interval;
    }

    int intervalOwner = -1;
    float interval = 1.0f;
    bool on;
    float credit;
    float restPeriod;
    float nextTick;
};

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
        // A unit on its lanes knows when it lands; one set down by hand walks straight.
        const float left =
            unit->LandsAt >= 0.0
                ? static_cast<float>(unit->LandsAt - Time::time())
                : glm::distance(unit->transform().position(), unit->AreaDestination->transform().position()) * pace;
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
    const float pace = Unit::DefaultTimePerFeet / speed;
    const glm::vec3 start = from->transform().position(), end = to->transform().position();
    float last = 0.0f;
    // Wave by wave and lane by lane, as the area launches them: the outer lanes are longer.
    for (int wave = 0; units > 0; ++wave, units -= Area::MaxWaveSize) {
        const std::vector<float>& lanes = Area::Angles[std::min(units, Area::MaxWaveSize) - 1];
        for (float lane : lanes) {
            const float lands = static_cast<float>(wave) * Area::WaveInterval +
                                Unit::WalkSeconds(start, end, lane, pace) + 3.0f * Time::deltaTime();
            AddArrival(to, {lands, group, 1});
            last = std::max(last, lands);
        }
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
    Making making(area);
    float now = 0.0f;
    bool extraLanded = extra.units <= 0;
    auto land = [&](const Arrival& arrival) {
        making.Over(outlook, now, arrival.seconds);
        now = arrival.seconds;
        for (int i = 0; i < arrival.units; ++i)
            making.Land(outlook, arrival.group);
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
    making.Over(outlook, now, std::max(now, seconds));
    return outlook;
}

float BattleForecast::TravelSeconds(const Area* from, const Area* to, int units)
{
    const int waves = std::max(1, (units + Area::MaxWaveSize - 1) / Area::MaxWaveSize);
    return StraightDistance(from, to) * Unit::DefaultTimePerFeet + static_cast<float>(waves - 1) * Area::WaveInterval;
}
