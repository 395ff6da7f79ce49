/*
 * Turns the arguments of the simulate command into options, or into an exit code and the text to
 * go with it. Parse walks the arguments once from left to right, checks each value as it reads it
 * and returns at the first bad one. Options that are not given keep the defaults of
 * SimulateOptions. Help ends with code 0 and the usage text, an error with code 2 through Bad.
 * Each option is checked by itself, not against the others, so a league without PvP is accepted.
 */
#include "app/SimulateCommandLine.h"

#include "app/NumberArgument.h"
#include "engine/core/Logger.h"
#include "progress/UpgradeRules.h"

#include <algorithm>
#include <cmath>

namespace {

// The upper bound of --jobs, quoted in its error text too. The default of 0, one per core, cannot
// be given by hand, since the check starts at 1.
constexpr int MaxJobs = 256;

// The message can quote what the user typed, so it goes through Logger::Escape. The prefix and the
// hint are fixed text and stay outside, which keeps the line break between them as it is.
SimulateCommandLine::Exit Bad(const std::string& message)
{
    return {2, "territories simulate: " + Logger::Escape(message) + "\nTry 'territories simulate --help'."};
}

}

// Most ranges and defaults are written out by hand here, so a change to a check in Parse or to a
// default in SimulateOptions has to be made in this text as well.
std::string SimulateCommandLine::Usage()
{
    return "Usage: territories simulate [--level N | --levels A-B | --pvp --league L [--pvp-wins W]] [OPTIONS]\n"
           "\n"
           "Plays battles headless on a fixed step and prints one JSON line per battle, one per level (win\n"
           "rate with its 95% interval, median battle length, share of timeouts) and a summary.\n"
           "\n"
           "  --level N            one campaign level (0-based)\n"
           "  --levels A-B         campaign levels A to B\n"
           "  --pvp                PvP matches on random PvP levels\n"
           "  --league L           the player's PvP league, 1 to 13 (default 1); the opponents' hero\n"
           "                       levels follow it as matchmaking draws them\n"
           "  --pvp-wins W         the player's PvP wins so far (default: the fewest that reach the\n"
           "                       league, 0 in league 1: the first match, against heroes of level 1-2)\n"
           "  --runs K             battles per level, or PvP matches (default 1)\n"
           "  --player BOT         idle, greedy, ai or strong (default greedy); given again, each bot\n"
           "                       plays the same battles in turn\n"
           "  --seed N             first seed (default 1)\n"
           "  --time-limit S       game seconds before a battle counts as a timeout (default 600)\n"
           "  --fixed-dt S         frame length in seconds (default 0.02)\n"
           "  --format F           json (default) or table: the levels' figures as a table\n"
           "  --upgrades N         the player's three menu upgrades at level N, 0 to 5 (default 0); a\n"
           "                       table plays each battle without them too and shows both\n"
           "  --world DIR          the world data to play (default: the game's own)\n"
           "  --jobs N             battles played at once, each on its own thread (default: one per\n"
           "                       core); the output is the same whatever the number\n"
           "  --timeline DIR       also draws each battle's strength timeline as DIR/<mode>-<level>-<seed>.png\n"
           "  --chart FILE.svg     also draws the levels' win rates with their intervals and the median\n"
           "                       battle lengths, a line per bot\n"
           "\n"
           "While it plays, a progress bar is drawn on standard error when that is a terminal.\n";
}

// A repeated option replaces its earlier value, except --player, which collects. "--levels 0-3
// --level 2" therefore plays level 2 alone.
SimulateCommandLine::Result SimulateCommandLine::Parse(const std::vector<std::string>& args)
{
    SimulateOptions options;
    bool playerGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Fresh for each argument, so an option at the end of the list with no value reports an
        // empty one.
        std::string v;
        // Takes the next argument as the option's value and moves i past it, so that the loop does
        // not read it as an option. It is taken whatever it looks like: in "--world --pvp" the
        // folder is "--pvp" and PvP stays off. False means that the list has ended.
        auto value = [&] {
            if (i + 1 >= args.size())
                return false;
            v = args[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            return Exit{0, Usage()};
        } else if (arg == "--pvp") {
            options.pvp = true;
        } else if (arg == "--level") {
            int level = 0;
            if (!value() || !ParseNumberArgument(v, level) || level < 0)
                return Bad("--level needs a level number from 0, got '" + v + "'");
            // A single level is a range of one, so BattlesOf needs no case for it.
            options.firstLevel = options.lastLevel = level;
        } else if (arg == "--levels") {
            // The first dash splits the value: "3-7" gives 3 and 7. A missing value counts as a
            // missing dash and gets the same error.
            const std::size_t dash = value() ? v.find('-') : std::string::npos;
            int first = 0, last = 0;
            // The test for npos has to come first: npos + 1 wraps to 0, and the second substr
            // would then read the whole value.
            if (dash == std::string::npos || !ParseNumberArgument(std::string_view(v).substr(0, dash), first) ||
                !ParseNumberArgument(std::string_view(v).substr(dash + 1), last) || first < 0 || last < first)
                return Bad("--levels needs A-B with 0 <= A <= B, got '" + v + "'");
            options.firstLevel = first;
            options.lastLevel = last;
        } else if (arg == "--league") {
            // Parses straight into the options. A number out of range may be stored by then, but
            // the error return drops the options with it.
            if (!value() || !ParseNumberArgument(v, options.league) || options.league < 1 || options.league > 13)
                return Bad("--league needs a league from 1 to 13, got '" + v + "'");
        } else if (arg == "--pvp-wins") {
            int wins = 0;
            if (!value() || !ParseNumberArgument(v, wins) || wins < 0)
                return Bad("--pvp-wins needs a whole number from 0, got '" + v + "'");
            // Kept as an optional so that a given 0 differs from none: 0 is used as it is, while
            // none becomes the fewest wins that reach the league.
            options.pvpWins = wins;
        } else if (arg == "--runs") {
            if (!value() || !ParseNumberArgument(v, options.runs) || options.runs < 1 || options.runs > 100000)
                return Bad("--runs needs a whole number from 1, got '" + v + "'");
        } else if (arg == "--player") {
            const auto bot = value() ? ValueOf<BattleSimulation::Bot>(v) : std::nullopt;
            if (!bot)
                return Bad("--player needs idle, greedy, ai or strong, got '" + v + "'");
            // The first --player removes the default bot, later ones add to the list: "--player ai
            // --player strong" plays two bots, not three.
            if (!playerGiven)
                options.players.clear();
            playerGiven = true;
            // A bot named twice keeps its first place and is not played again.
            if (std::find(options.players.begin(), options.players.end(), *bot) == options.players.end())
                options.players.push_back(*bot);
        } else if (arg == "--seed") {
            if (!value() || !ParseNumberArgument(v, options.seed))
                return Bad("--seed needs a whole number, got '" + v + "'");
        } else if (arg == "--time-limit") {
            // The finite check is needed besides the range: infinity is above 0, and NaN makes
            // every comparison false, so both would pass as a time limit.
            if (!value() || !ParseNumberArgument(v, options.timeLimitSeconds) ||
                !std::isfinite(options.timeLimitSeconds) || options.timeLimitSeconds <= 0.0f)
                return Bad("--time-limit needs a number of seconds above 0, got '" + v + "'");
        } else if (arg == "--fixed-dt") {
            // NaN would slip past both bounds here as well. A step of exactly 0.25 is still
            // accepted.
            if (!value() || !ParseNumberArgument(v, options.fixedDt) || !std::isfinite(options.fixedDt) ||
                options.fixedDt <= 0.0f || options.fixedDt > 0.25f)
                return Bad("--fixed-dt needs seconds above 0 and at most 0.25, got '" + v + "'");
        } else if (arg == "--world") {
            if (!value())
                return Bad("--world needs a folder of world data");
            // The folder is not looked at here; one that cannot be loaded is reported by
            // SimulateCommand::Run.
            options.worldFolder = v;
        } else if (arg == "--jobs") {
            if (!value() || !ParseNumberArgument(v, options.jobs) || options.jobs < 1 || options.jobs > MaxJobs)
                return Bad("--jobs needs a whole number from 1 to " + std::to_string(MaxJobs) + ", got '" + v + "'");
        } else if (arg == "--timeline") {
            if (!value() || v.empty())
                return Bad("--timeline needs a folder");
            options.timelineFolder = v;
        } else if (arg == "--chart") {
            if (!value() || v.empty())
                return Bad("--chart needs a file");
            options.chartFile = v;
        } else if (arg == "--upgrades") {
            if (!value() || !ParseNumberArgument(v, options.upgrades) || options.upgrades < 0 ||
                options.upgrades > UpgradeRules::MaxLevel)
                return Bad("--upgrades needs a level from 0 to " + std::to_string(UpgradeRules::MaxLevel) + ", got '" +
                           v + "'");
        } else if (arg == "--format") {
            if (!value() || (v != "json" && v != "table"))
                return Bad("--format needs json or table, got '" + v + "'");
            // The check above leaves two possible words, so whatever is not "table" is "json".
            options.format = v == "table" ? SimulateOptions::Format::Table : SimulateOptions::Format::Json;
        } else {
            // Plain words end here too, since the command takes no arguments besides options and
            // their values.
            return Bad("unknown option '" + arg + "'");
        }
    }
    // With no arguments at all this is one campaign battle on level 0 with seed 1, played by the
    // greedy bot.
    return options;
}
