#include "ai/StrongPlayerBot.h"

#include "ai/AreasByDistance.h"
#include "battle/Area.h"
#include "battle/BattleForecast.h"
#include "battle/GameplayManager.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>

namespace {

// Capturing an enemy area also takes its production away from the enemy.
constexpr float NeutralValue = 1.0f;
constexpr float EnemyValue = 1.5f;
// A joint attack arrives spread out and is easier to answer than a single send.
constexpr float JointAttackDiscount = 0.8f;
// A neutral area is taken with a few units to spare: one left with a unit or two is an enemy's
// easiest target. An enemy area is worth a race even when the forecast only ties, since every
// unit it loses weakens the enemy too.
int Margin(const BattleForecast::Outlook& outlook) { return outlook.owner == 0 ? 4 : 0; }

bool HostileArrivals(const BattleForecast& forecast, const Area* area, float& last)
{
    last = -1.0f;
    for (const BattleForecast::Arrival& arrival : forecast.ArrivalsAt(area))
        if (arrival.group != area->GroupID)
            last = arrival.seconds;
    return last >= 0.0f;
}

}

void StrongPlayerBot::Decide()
{
    const GameplayManager* gameplay = GameplayManager::Instance();
    const BattleForecast forecast(gameplay->Areas, gameplay->Units.List());
    std::vector<Area*> own, foreign;
    for (Area* area : gameplay->Areas)
        if (area->GroupID != PlayerGroup)
            foreign.push_back(area);
        else if (!area->IsSennding)
            own.push_back(area);

    std::vector<Area*> doomed;
    if (Defend(forecast, own, doomed))
        return;

    // An area that holds off units on their way keeps its garrison, unless it is lost anyway.
    std::vector<Area*> sources;
    for (Area* area : own) {
        float last = 0.0f;
        if (area->UnitsCount > 0 &&
            (!HostileArrivals(forecast, area, last) || std::ranges::find(doomed, area) != doomed.end()))
            sources.push_back(area);
    }
    Attack best;
    for (Area* target : foreign) {
        Attack attack = BestAttackOn(forecast, target, sources);
        if (attack.score > best.score)
            best = std::move(attack);
    }
    if (best.target) {
        for (Area* from : best.sources)
            Send(from, best.target);
        return;
    }
    MoveUpFullGarrison(own, foreign);
}

bool StrongPlayerBot::Defend(const BattleForecast& forecast, const std::vector<Area*>& own, std::vector<Area*>& doomed)
{
    for (Area* area : own) {
        float last = 0.0f;
        if (!HostileArrivals(forecast, area, last) || forecast.At(area, last).owner == PlayerGroup)
            continue;
        for (Area* helper : AreasByDistance(own, area->transform().position())) {
            if (helper == area || helper->UnitsCount <= 0)
                continue;
            const float travel = BattleForecast::TravelSeconds(helper, area, helper->UnitsCount);
            const BattleForecast::Outlook saved =
                forecast.At(area, std::max(last, travel), {travel, PlayerGroup, helper->UnitsCount});
            if (saved.owner == PlayerGroup) {
                Send(helper, area);
                return true;
            }
        }
        doomed.push_back(area);
    }
    return false;
}

StrongPlayerBot::Attack StrongPlayerBot::BestAttackOn(const BattleForecast& forecast, Area* target,
                                                      const std::vector<Area*>& sources) const
{
    const float value = target->GroupID == 0 ? NeutralValue : EnemyValue;
    Attack best;
    // Nearest first, so a joint attack gathers the areas that get there soonest.
    std::vector<Area*> joint;
    int jointUnits = 0;
    for (Area* from : AreasByDistance(sources, target->transform().position())) {
        const int units = from->UnitsCount;
        const float travel = BattleForecast::TravelSeconds(from, target, units);
        const BattleForecast::Outlook outlook = forecast.At(target, travel);
        if (outlook.owner == PlayerGroup)
            return {};
        const int need = outlook.count + Margin(outlook);
        const float score = value / (static_cast<float>(need) + travel);
        if (units >= need && score > best.score)
            best = {{from}, target, score};
        joint.push_back(from);
        jointUnits += units;
        if (joint.size() >= 2 && jointUnits >= need && !best.target)
            best = {joint, target, JointAttackDiscount * score};
    }
    return best;
}

void StrongPlayerBot::MoveUpFullGarrison(const std::vector<Area*>& own, const std::vector<Area*>& foreign)
{
    if (foreign.empty())
        return;
    // The front: the own area below its cap that lies nearest to a foreign one.
    Area* front = nullptr;
    float frontDistance = std::numeric_limits<float>::max();
    for (Area* area : own) {
        if (area->IsMaxUnits())
            continue;
        const glm::vec3 at = area->transform().position();
        const float distance = glm::distance(at, AreasByDistance(foreign, at).front()->transform().position());
        if (distance < frontDistance) {
            frontDistance = distance;
            front = area;
        }
    }
    if (!front)
        return;
    const auto full = std::ranges::find_if(own, [](const Area* area) { return area->IsMaxUnits(); });
    if (full != own.end())
        Send(*full, front);
}

void StrongPlayerBot::Send(Area* from, Area* to)
{
    from->SendUnitsToArea(to);
    ++OrdersGiven;
}
