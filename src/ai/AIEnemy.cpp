/*
 * Plays one group by scoring its possible moves and carrying out one of them. InitAi has to run
 * first, as it sets the mode, the settings and the first wait. Update then counts time while the
 * game is active; at each expiry it draws the next wait and may decide. ScoreOptions rates every
 * pairing of an owned area with another area and sorts the results, ChooseAction picks by mode,
 * and PerformAction sends the units. Random draws come from the global generator, so their order
 * affects everything drawn later.
 */
#include "ai/AIEnemy.h"

#include "ai/AreasByDistance.h"
#include "ai/DecisionCounts.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "common/GroupIds.h"
#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "progress/Progress.h"

#include <algorithm>

namespace {

constexpr float IdleValue = 50.0f;
// Above the highest value Evaluate returns, 100, so a hold option sorts ahead of every move.
constexpr float HoldValue = 150.0f;

struct WaitRange {
    float min;
    float max;
};

// Decision intervals by league id 2..13; league 1 depends on the player's PvP wins.
constexpr WaitRange LeagueWaitTimes[] = {
    {0.4f, 0.8f},  {0.3f, 0.7f}, {0.3f, 0.6f},  {0.25f, 0.5f}, {0.25f, 0.45f}, {0.25f, 0.4f},
    {0.2f, 0.35f}, {0.2f, 0.3f}, {0.2f, 0.25f}, {0.1f, 0.2f},  {0.1f, 0.15f},  {0.05f, 0.1f},
};

float Draw(WaitRange range) { return Random::Global().Range(range.min, range.max); }

// The verdict shared by attacks on owned and on neutral areas once the target's support is ruled
// out: rule 2 (not strong enough), rule 3 (an attack is under way), or nothing (-1).
float WeakOrJoinValue(int margin, int marginLimit, int toSupport, int toThreat, int fromThreat, int F, int T, int mine,
                      int others)
{
    if (margin <= marginLimit) {
        // 49 and 25 lie below IdleValue, so a choice of the best option does not take them, but
        // the random choices in ChooseAction can.
        if (toSupport <= 0)
            return mine > others ? 49.0f : 0.0f;
        return 25.0f;
    }
    if (toThreat >= 1)
        return fromThreat + T - F <= 0 ? 0.0f : 75.0f;
    return -1.0f;
}

}

void AIEnemy::StartAll(const std::vector<AIEnemy*>& enemies, bool isMultiplayer)
{
    for (AIEnemy* enemy : enemies)
        enemy->InitAi(isMultiplayer);
    if (!isMultiplayer || enemies.size() < 3)
        return;
    // Shuffles a copy of the first three, so the caller's order stays. Each of the three modes is
    // handed out once; further enemies keep the mode they have.
    const std::vector<AIEnemy*> modes =
        StaticUtilities::Shuffle(std::vector<AIEnemy*>(enemies.begin(), enemies.begin() + 3));
    modes[0]->SetPVPEnemyMode(PVP_Mode::Noob);
    modes[1]->SetPVPEnemyMode(PVP_Mode::Mid);
    modes[2]->SetPVPEnemyMode(PVP_Mode::Pro);
}

void AIEnemy::InitAi(bool isMultiplayer)
{
    IS_MULTIPLAYER = isMultiplayer;
    aISettings = defaultSetting;
    for (const Area* area : GameplayManager::Instance()->Areas)
        if (area->GroupID == GroupID) {
            // The group's first area supplies the settings; a group without areas keeps the
            // defaults.
            aISettings = area->aISettings;
            break;
        }
    const float w = aISettings.WaitTime;
    // The setting plus 48 percent, give or take a second: 10 becomes 13.8 to 15.8.
    WaitTime = w + w / 100.0f * 48.0f + Random::Global().Range(-1.0f, 1.0f);
    waitTimer = 0.0f;
    ChangeWaitTime();
    if (IS_MULTIPLAYER) {
        const int streak = Progress::game().PVPWinsInRow;
        ChanceToTargetPlayer = streak <= 4 ? 50.0f : streak <= 9 ? 75.0f : 99.0f;
        // Replaces the wait drawn just above, for the first decision only; later waits come from
        // ChangeWaitTime.
        WaitTime = Random::Global().Range(2.0f, 4.0f);
    }
}

void AIEnemy::ChangeWaitTime()
{
    const int league = Progress::game().PVPLeagueID;
    if (!IS_MULTIPLAYER || league < 1 || league > 13)
        return;
    if (league > 1) {
        // League 2 uses entry 0 and league 13 entry 11, the last.
        WaitTime = Draw(LeagueWaitTimes[league - 2]);
        return;
    }
    const int wins = Progress::game().PVPSingleWins;
    // Stands from seven wins on; fewer wins draw again from a slower range, for example 1 to 2 s
    // at three wins.
    WaitTime = Draw({0.5f, 1.0f});
    if (wins == 0)
        WaitTime = Draw({1.7f, 2.0f});
    if (wins <= 2)
        WaitTime = Draw({1.5f, 2.0f});
    else if (wins <= 4)
        WaitTime = Draw({1.0f, 2.0f});
    else if (wins <= 6)
        WaitTime = Draw({0.7f, 1.0f});
}

void AIEnemy::Update()
{
    GameplayManager* gameplay = GameplayManager::Instance();
    if (!gameplay->IsGameActive)
        return;
    waitTimer += Time::deltaTime();
    if (waitTimer < WaitTime)
        return;
    waitTimer = 0.0f;
    ChangeWaitTime();
    // While the group has to wait for the player's first move, the timer still restarts, so an
    // expired wait is not saved up.
    if (aISettings.CanAttackFirst || gameplay->IsPlayerMoved)
        MakeDecision();
}

void AIEnemy::MakeDecision()
{
    std::vector<Action> options = Decide();
    if (options.empty())
        return;
    // Stored in the member because ChooseAction returns a reference into it.
    Actions = std::move(options);
    PerformAction(ChooseAction());
}

std::vector<AIEnemy::Action> AIEnemy::Decide()
{
    const GameplayManager* gameplay = GameplayManager::Instance();
    // Counted once per decision and then queried for each pair of areas.
    const DecisionCounts counted(gameplay->Areas, gameplay->Units, GroupID);
    return ScoreOptions([&](const Area& from, const Area& to) { return counted.Of(from, to); });
}

std::vector<AIEnemy::Action> AIEnemy::ScoreOptions(const CountsOf& countsOf)
{
    const std::vector<Area*>& areas = GameplayManager::Instance()->Areas;
    std::vector<Area*> own, others;
    for (Area* area : areas)
        (area->GroupID == GroupID ? own : others).push_back(area);
    if (own.empty())
        return {};

    // Doing nothing is an option too. With null areas PerformAction ignores it, and it keeps the
    // list from being empty.
    std::vector<Action> options{{nullptr, nullptr, IdleValue}};
    options.reserve(1 + own.size() * (areas.size() + 1));
    AreasByDistanceFrom othersByDistance(others);
    auto consider = [&](Area* from, Area* to) {
        Action action{from, to, 0.0f};
        action.Value = Evaluate(action, IS_MULTIPLAYER, countsOf(*from, *to));
        // Drops the verdicts 0 and 1, so pointless moves cannot be picked even at random.
        if (action.Value > 1.0f)
            options.push_back(action);
    };
    for (Area* from : own) {
        // Units of other groups heading for this area: the threat to it as seen from itself.
        const int attackers = countsOf(*from, *from).fromThreat;
        // An area with 10 units holds against 1 to 12 attackers. The option has no areas, so
        // choosing it means the whole group sends nothing this time.
        if (attackers >= 1 && attackers <= from->UnitsCount + 2)
            options.push_back({nullptr, nullptr, HoldValue});
        for (Area* to : own)
            if (to != from)
                consider(from, to);
        for (Area* to : othersByDistance.From(from->transform().position()))
            consider(from, to);
    }
    // Stability matters: targets were added nearest first, so among equal values from one area the
    // nearer stays ahead.
    std::stable_sort(options.begin(), options.end(),
                     [](const Action& a, const Action& b) { return a.Value > b.Value; });
    return options;
}

const AIEnemy::Action& AIEnemy::ChooseAction()
{
    Random& random = Random::Global();
    const int count = static_cast<int>(Actions.size());
    if (!IS_MULTIPLAYER || PVPMode == PVP_Mode::Pro)
        return Actions.front();
    // Four times in five one of the best three, otherwise any option, as in Noob mode. The list
    // must not be empty.
    if (PVPMode == PVP_Mode::Mid && random.Range(0, 5) != 0)
        return Actions[random.Range(0, std::min(3, count))];
    return Actions[random.Range(0, count)];
}

float AIEnemy::EvaluateAction(const Action& action) { return Evaluate(action, false, CountsNow(action)); }

float AIEnemy::EvaluateActionMultiplayer(const Action& action) { return Evaluate(action, true, CountsNow(action)); }

OptionCounts AIEnemy::CountsNow(const Action& action) const
{
    const GameplayManager* gameplay = GameplayManager::Instance();
    // Takes a fresh count for a single pair; both areas have to be set.
    return DecisionCounts(gameplay->Areas, gameplay->Units, GroupID).Of(*action.From, *action.To);
}

float AIEnemy::Evaluate(const Action& action, bool multiplayer, const OptionCounts& counts)
{
    const Area& a = *action.From;
    const Area& b = *action.To;
    const int F = a.UnitsCount;
    const int T = b.UnitsCount;
    const int toSupport = counts.toSupport;
    const int fromThreat = counts.fromThreat;
    const int toThreat = counts.toThreat;
    const int mine = counts.mine;
    const int others = counts.others;

    if (a.GroupID == b.GroupID) {
        // Reinforces when the target alone would fall but both together hold: with T 5 and F 10,
        // threats of 6 to 14 qualify.
        if (T < toThreat && toThreat < F + T)
            return 75.0f;
        if (fromThreat > F)
            return 70.0f;
        // Just above IdleValue, so moving units out of a full area beats doing nothing.
        if (a.IsMaxUnits() && !b.IsMaxUnits())
            return 51.0f;
        return 1.0f;
    }

    const bool neutral = b.GroupID == GroupIds::Neutral;
    // Enough units are already on their way: against 10 units, 11 suffice for a neutral area and
    // 13 for an owned one.
    if (toSupport - T > (neutral ? 0 : 2))
        return 0.0f;
    const float verdict = WeakOrJoinValue(F - T, neutral ? 0 : 1, toSupport, toThreat, fromThreat, F, T, mine, others);
    if (verdict >= 0.0f)
        return verdict;
    if (neutral)
        return 100.0f;
    if (!multiplayer)
        return b.GroupID == GroupIds::Player ? 95.0f : 90.0f;
    // The draw is made for every owned target, so the generator advances the same way whoever owns it.
    const float draw = Random::Global().Range(0.0f, 100.0f);
    if (b.GroupID != GroupIds::Player)
        return 90.0f;
    // With a chance of 75, about three draws in four put the player above other enemies' 90, the
    // rest below it.
    return draw < ChanceToTargetPlayer ? 95.0f : 85.0f;
}

void AIEnemy::PerformAction(const Action& action)
{
    if (action.From && action.To)
        action.From->SendUnitsToArea(action.To);
}

void AIEnemy::SetPVPEnemyMode(PVP_Mode mode)
{
    PVPMode = mode;
    static constexpr const char* Colours[] = {"_red", "_yellow", "_blue"};
    std::string name = "AI_" + std::string(NameOf(mode)) + "_" + std::to_string(GroupID);
    // Only groups 2 to 4 have a colour, at index 0 to 2; other groups go without a suffix.
    if (GroupID >= 2 && GroupID <= 4)
        name += Colours[GroupID - 2];
    gameObject->name = name;
}
