/*
 * Forces the numbers it checks in a game record into their ranges and reports the changes in one
 * warning. Clamp passes the fields to a single Clamper, which collects a text for each change; an
 * empty text at the end means nothing is logged. Plain fields are corrected in place, while masked
 * ones are read through a getter and written back through a setter.
 */
#include "progress/GameRanges.h"

#include "engine/core/Log.h"
#include "progress/UpgradeRules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Clamps each value it is given and remembers what it changed, for the one log line.
class Clamper {
public:
    void Int(const std::string& name, int& value, int low, int high)
    {
        const int clamped = std::clamp(value, low, high);
        if (clamped != value)
            Note(name, std::to_string(value), std::to_string(clamped));
        value = clamped;
    }

    // A masked counter, read and written through its true value.
    void Masked(const std::string& name, int value, int low, int high, const std::function<void(int)>& set)
    {
        // Int clamps and notes the local copy, so the stored counter changes only through set, and
        // only when needed: a hero level of 40 becomes 25 and is set, while 12 is left untouched.
        const int before = value;
        Int(name, value, low, high);
        if (value != before)
            set(value);
    }

    void Double(const std::string& name, double& value, double low, double high)
    {
        // std::clamp would hand a NaN back unchanged, as comparisons with it are false, so NaN is
        // sent to low first.
        const double clamped = std::isnan(value) ? low : std::clamp(value, low, high);
        if (clamped != value || std::isnan(value))
            Note(name, std::to_string(value), std::to_string(clamped));
        value = clamped;
    }

    const std::string& Changes() const { return changes; }

private:
    void Note(const std::string& name, const std::string& from, const std::string& to)
    {
        // Builds text such as "IdColor 12 -> 9, Coins -5 -> 0", with the comma only between
        // entries.
        changes += (changes.empty() ? "" : ", ") + name + " " + from + " -> " + to;
    }

    std::string changes;
};

} // namespace

void GameRanges::Clamp(Progress::Game& game)
{
    using Game = Progress::Game;
    Clamper c;
    c.Int("CurrentLevel", game.CurrentLevel, 0, MaxCampaignLevel);
    c.Int("IdColor", game.IdColor, 0, Colours - 1);
    c.Double("KilledEnemyUnits", game.KilledEnemyUnits, 0.0, MaxKills);
    c.Masked("Coins", game.Coins(), 0, MaxAmount, [&](int v) { game.SetCoins(v); });
    c.Masked("Crystals", game.Crystals(), 0, MaxAmount, [&](int v) { game.SetCrystals(v); });
    c.Masked("UserScore", game.UserScore(), 0, MaxAmount, [&](int v) { game.SetUserScore(v); });
    c.Int("HighestUserScore", game.HighestUserScore, 0, MaxAmount);
    // Leagues count from 1, so 13 itself is valid; a colour is an index from 0 and stops at 9.
    c.Int("PVPLeagueID", game.PVPLeagueID, 1, Leagues);
    // Holds pointers into the record, so clamping through them corrects the record itself.
    const std::pair<const char*, int*> counts[] = {{"Retention", &game.Retention},
                                                   {"PVPSingleWins", &game.PVPSingleWins},
                                                   {"PVPWinsInRow", &game.PVPWinsInRow},
                                                   {"AdsWatchedTotal", &game.AdsWatchedTotal},
                                                   {"AdsCountToday", &game.AdsCountToday}};
    for (const auto& [name, count] : counts)
        c.Int(name, *count, 0, MaxCount);
    for (const auto& [name, level] : {std::pair<const char*, int*>{"UpgradeUnits", &game.UpgradeUnits},
                                      {"UpgradeSpawn", &game.UpgradeSpawn},
                                      {"UpgradeProfit", &game.UpgradeProfit}})
        c.Int(name, *level, 0, UpgradeRules::MaxLevel);
    for (Game::Unit& unit : game.Units) {
        // A hero without an ID is still clamped, and the log shows a placeholder for it.
        const std::string name = "hero " + unit.ID.value_or("(no id)");
        c.Masked(name + " Level", unit.Level(), 1, MaxHeroLevel, [&](int v) { unit.SetLevel(v); });
        c.Masked(name + " Duplicates", unit.Duplicates(), 0, MaxAmount, [&](int v) { unit.SetDuplicates(v); });
    }
    for (Game::Achievement& achievement : game.Achievements)
        c.Int("achievement " + achievement.Type.value_or("(no type)") + " Value", achievement.Value, 0, MaxCount);
    for (Game::Mission& mission : game.DailyMissions)
        c.Int("mission " + mission.ID.value_or("(no id)") + " Value", mission.Value, 0, MaxCount);
    if (!c.Changes().empty())
        Log::Warning("[Progress] Stored values out of range were clamped: " + c.Changes());
}
