#include "battle/BattleForecast.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

namespace {

float StraightDistance(const Area* from, const Area* to)
{
    return glm::distance(from->transform().position(), to->transform().position());
}

// The length of a frame the reckoning counts in; a held clock reckons at the usual step.
float FrameSeconds()
{
    const float step = Time::deltaTime();
    return step > 0.0f ? step : 0.02f;
}

// Frames a walk over one leg of `seconds` takes: the unit adds its share of the leg each frame
// and is on to the next leg the frame it has passed the end. The share adds up in floats, which
// over a long leg can land a frame either side of the exact count: near the edge it is counted
// out as the walk does.
int LegFrames(float seconds, float step)
{
    if (seconds <= 0.0f)
        return 1;
    const float share = step / seconds;
    const double exact = 1.0 / static_cast<double>(share);
    // Beyond a thousand frames (a crawl, not a walk) a frame either side no longer matters.
    if (exact > 1000.0 || std::abs(exact - std::round(exact)) > 2e-7 * exact * exact + 1e-6)
        return static_cast<int>(std::floor(std::min(exact, 1e9))) + 1;
    int frames = 0;
    for (float t = 0.0f; t <= 1.0f; ++frames)
        t += share;
    return frames;
}

// Frames from a unit's launch until it lands, over the three legs of its path.
int WalkFrames(glm::vec3 from, glm::vec3 to, float lane, float pace, float step)
{
    std::array<glm::vec3, 4> path = Unit::Path(from, to, lane);
    // Close areas: the lane would start beyond its end, so it starts halfway.
    if (glm::dot(path[2] - path[0], path[2] - path[0]) < glm::dot(path[1] - path[0], path[1] - path[0]))
        path[1] = (path[0] + path[1]) * 0.5f;
    int frames = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i)
        frames += LegFrames(glm::distance(path[i], path[i + 1]) * pace, step);
    return frames;
}

// An area as Area::Update and its landings run it, frame by frame: the rest clock ticks once a
// second while the area is not sending, and each tick lets the making go on after a hit; the
// making timer keeps its seconds across a hit and a change of hands.
class Making {
public:
    Making(const Area* area, float step, int sendFrames)
        : step(step),
          sendFrames(sendFrames),
          on(area->IsAutoGanerate),
          sending(area->IsSennding),
          restClock(area->timeOffAutoGanerate),
          spawnTimer(area->spawnTimer)
    {
    }

    // The area's own part of one frame, before the units of that frame land.
    void Frame(BattleForecast::Outlook& outlook)
    {
        if (sending && --sendFrames < 0) {
            sending = false;
            on = true;
        }
        if (sending)
            return;
        restClock += step;
        if (restClock >= 1.0f) {
            restClock = 0.0f;
            on = true;
        }
        if (!on)
            return;
        spawnTimer += step;
        Learn(outlook.owner);
        if (spawnTimer < interval)
            return;
        spawnTimer = 0.0f;
        if (outlook.count < cap)
            ++outlook.count;
    }

    void Land(BattleForecast::Outlook& outlook, int group)
    {
        if (group == outlook.owner) {
            ++outlook.count;
        } else if (outlook.count <= 0) {
            outlook.owner = group;
            ++outlook.count;
            // A capture stops the send the area was making.
            if (sending)
                on = true;
            sending = false;
        } else if (--outlook.count == 0) {
            outlook.owner = group;
            on = true;
            sending = false;
        } else {
            on = false;
        }
    }

private:
    // Looked up again only when the owner changes: a crowd lands many times on one owner.
    void Learn(int owner)
    {
        if (owner == knownOwner)
            return;
        knownOwner = owner;
        const BattleRoster& roster = GameplayManager::Instance()->Roster;
        interval = roster.SpawnTimeOf(owner);
        cap = roster.GetMax(owner);
    }

    float step;
    int sendFrames;
    bool on;
    bool sending;
    float restClock;
    float spawnTimer;
    int knownOwner = -1;
    float interval = 1.0f;
    int cap = 0;
};

// Frames a send waits between waves: its timer resumes on the first frame at or past the interval.
int WaveFrames(float step)
{
    int frames = 1;
    while (static_cast<double>(frames) * step + 1e-6 < Area::WaveInterval)
        ++frames;
    return frames;
}

// Seconds until a walking unit lands, to its frame: it knows its legs' times and when it set out.
// One set down by hand walks straight.
float LeftToWalk(const Unit& unit, float step)
{
    if (unit.LandsAt < 0.0) {
        const float pace = unit.timePerFeet / std::max(1.0f, unit.MoveSpeedCoof);
        return glm::distance(unit.transform().position(), unit.AreaDestination->transform().position()) * pace;
    }
    const double setOut = unit.LandsAt - unit.speed1 - unit.speed2 - unit.speed3;
    const int frames = LegFrames(unit.speed1, step) + LegFrames(unit.speed2, step) + LegFrames(unit.speed3, step);
    return static_cast<float>(setOut + frames * static_cast<double>(step) - Time::time());
}

int Waves(int units) { return std::max(1, (units + Area::MaxWaveSize - 1) / Area::MaxWaveSize); }

}

BattleForecast::BattleForecast(const std::vector<Area*>& areas, const std::vector<Unit*>& units, const Area* only)
{
    const float step = FrameSeconds();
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
        AddArrival(unit->AreaDestination, {LeftToWalk(*unit, step), unit->GroupID, 1});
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
    const float step = FrameSeconds();
    const int waveFrames = WaveFrames(step);
    const glm::vec3 start = from->transform().position(), end = to->transform().position();
    // A send is reckoned in the sending area's update: areas that update after it have this
    // frame still to make.
    const std::vector<Area*>& order = GameplayManager::Instance()->Areas;
    if (std::ranges::find(order, to) > std::ranges::find(order, from))
        behind.insert(to);
    float last = 0.0f;
    // Wave by wave and lane by lane, as the area launches them from the next frame on: the outer
    // lanes are longer.
    for (int wave = 0; units > 0; ++wave, units -= Area::MaxWaveSize) {
        const std::vector<float>& lanes = Area::Angles[std::min(units, Area::MaxWaveSize) - 1];
        for (float lane : lanes) {
            const int frames = 1 + wave * waveFrames + WalkFrames(start, end, lane, pace, step);
            const float lands = static_cast<float>(frames) * step;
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
    const float step = FrameSeconds();
    auto frameOf = [step](float at) { return static_cast<int>(std::lround(std::max(0.0f, at) / step)); };
    // A sending area is as good as empty: its garrison is already on the road. It makes nothing
    // until its last wave is out.
    Outlook outlook{area->GroupID, area->IsSennding ? 0 : area->UnitsCount};
    Making making(area, step, area->IsSennding ? Waves(area->UnitsCount) * WaveFrames(step) : 0);
    if (behind.contains(area))
        making.Frame(outlook);
    const std::vector<Arrival>& list = ArrivalsAt(area);
    auto next = list.begin();
    bool extraLanded = extra.units <= 0;
    auto landAll = [&](const Arrival& arrival) {
        for (int i = 0; i < arrival.units; ++i)
            making.Land(outlook, arrival.group);
    };
    // Frame 0 is the rest of this frame: its units land before any making.
    const int lastFrame = frameOf(seconds);
    for (int frame = 0; frame <= lastFrame; ++frame) {
        if (frame > 0)
            making.Frame(outlook);
        for (; next != list.end() && frameOf(next->seconds) <= frame; ++next) {
            if (!extraLanded && frameOf(extra.seconds) <= frameOf(next->seconds)) {
                landAll(extra);
                extraLanded = true;
            }
            landAll(*next);
        }
        if (!extraLanded && frameOf(extra.seconds) <= frame) {
            landAll(extra);
            extraLanded = true;
        }
    }
    return outlook;
}

float BattleForecast::TravelSeconds(const Area* from, const Area* to, int units)
{
    return StraightDistance(from, to) * Unit::DefaultTimePerFeet +
           static_cast<float>(Waves(units) - 1) * Area::WaveInterval;
}
