/*
 * Runs one online battle from the command line. The arguments are turned into
 * OnlineBotGame::Options, the world data is loaded, OnlineBotGame::Play does the playing, and its
 * report is printed as one line of JSON on the output stream. Problems go to the error stream, so
 * a script can read the result alone. The exit status is 0 for a battle won, lost or left, 1 when
 * loading or playing failed, and 2 for bad arguments.
 */
#include "app/OnlineBotCommand.h"

#include "app/FrameStats.h"
#include "app/NumberArgument.h"
#include "app/OnlineBotGame.h"
#include "engine/core/GameDataFolder.h"
#include "engine/core/Logger.h"
#include "engine/platform/TempFolder.h"
#include "online/HeroStats.h"
#include "relay/RelayProtocol.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <ostream>

namespace {

// Kept apart from 1, so that a calling script can tell a mistyped command from a battle that
// failed.
constexpr int BotBadUsage = 2;

// One decimal is kept: 16.67 becomes 16.7.
std::string Fixed(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// These words are part of the printed JSON, so changing one changes what readers of the output
// must match. The switch has no default, which lets a compiler warn when a new kind is not
// handled; Disconnected breaks out to the last return.
const char* KindName(online::LockstepResult::Kind kind)
{
    switch (kind) {
    case online::LockstepResult::Kind::Won:
        return "won";
    case online::LockstepResult::Kind::Lost:
        return "lost";
    case online::LockstepResult::Kind::Left:
        return "left";
    case online::LockstepResult::Kind::Desync:
        return "desync";
    case online::LockstepResult::Kind::Disconnected:
        break;
    }
    return "disconnected";
}

}

std::string OnlineBotCommand::Usage()
{
    return "Usage: territories online-bot --relay HOST:PORT (--create --players N | --join CODE) [OPTIONS]\n"
           "\n"
           "Plays one online battle as a headless bot and prints one JSON line: the result, the board's\n"
           "hash as the battle ended or was left, and the gaps between the turns' arrivals.\n"
           "\n"
           "  --relay HOST:PORT    the battle relay\n"
           "  --create             make a room and host it\n"
           "  --players N          the host starts once N players (2 to 4) are in and ready\n"
           "  --join CODE          join the room of that code\n"
           "  --room-file FILE     write the room's code there once in it (for a script to pass on)\n"
           "  --name NAME          the player's name (default bot)\n"
           "  --hero 'ID LEVEL'    the host: every player's hero ('- 0' for none, the default)\n"
           "  --seed N             the host: the battle's seed (default 1)\n"
           "  --turns N            leave after N turns of 100 ms (default: play to the end)\n"
           "  --idle               give no order\n"
           "  --fast               play the turns as they come rather than 60 steps a second\n"
           "  --help               this text\n";
}

int OnlineBotCommand::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& errors)
{
    OnlineBotGame::Options options;
    options.realTime = true;
    std::string roomFile;
    bool create = false;
    // Returns the status as well as printing, so a caller can report and leave in one statement.
    // The message may hold an argument as it was typed, hence the escaping.
    const auto bad = [&](const std::string& message) {
        errors << "territories online-bot: " << Logger::Escape(message) << "\nTry 'territories online-bot --help'.\n";
        return BotBadUsage;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Only looked at here: the index moves on where an option really takes the value. An empty
        // value and a missing one look the same, so hasValue has to be asked.
        const std::string value = hasValue ? args[i + 1] : std::string();
        // Consumes the value only when it is wholly a number within the bounds; otherwise the
        // target and the index stay as they were. For --players, "3x" fails to parse and 5 is over
        // the highest, so both are refused.
        const auto number = [&](auto& into, long long lowest, long long highest) {
            long long read = 0;
            if (!hasValue || !ParseNumberArgument(value, read) || read < lowest || read > highest)
                return false;
            // The bounds were checked on the long long, so the narrower target does not receive a
            // wrapped number.
            into = static_cast<std::remove_reference_t<decltype(into)>>(read);
            ++i;
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            out << Usage();
            return 0;
        } else if (arg == "--create") {
            create = true;
        } else if (arg == "--idle") {
            options.bot = false;
        } else if (arg == "--fast") {
            options.realTime = false;
        } else if (arg == "--players") {
            if (!number(options.players, 2, 4))
                return bad("--players takes 2 to 4");
        } else if (arg == "--seed") {
            if (!number(options.seed, 0, std::numeric_limits<long long>::max()))
                return bad("--seed takes a whole number");
        } else if (arg == "--turns") {
            // At 100 ms a turn, 36000 turns are one hour.
            if (!number(options.turns, 1, 36000))
                return bad("--turns takes 1 to 36000");
        } else if (hasValue && (arg == "--relay" || arg == "--join" || arg == "--room-file" || arg == "--name" ||
                                arg == "--hero")) {
            // Steps over the value once for all five options. The hero is only tried out by Read;
            // the text itself is passed on.
            ++i;
            if (arg == "--relay")
                options.relay = value;
            else if (arg == "--join")
                options.room = value;
            else if (arg == "--room-file")
                roomFile = value;
            else if (arg == "--name")
                options.name = value;
            else if (!online::HeroStats::Read(value))
                return bad("--hero takes 'ID LEVEL' of a hero the game has, or '- 0'");
            else
                options.hero = value;
        } else {
            // An option that needs a value but comes last fails the hasValue test above and ends
            // up here too.
            return bad("unknown option or missing value: " + arg);
        }
    }
    // The equality refuses both wrong cases: with both options it compares true with true, with
    // neither false with false.
    if (options.relay.empty() || create == options.room.has_value())
        return bad("give --relay and one of --create and --join");

    // Capturing by reference works because roomFile outlives the call to Play. The temporary
    // stream closes at the end of the statement, so the code is written out before the callback
    // returns.
    if (!roomFile.empty())
        options.joined = [&roomFile](const std::string& code) { std::ofstream(roomFile) << code << "\n"; };
    WorldData data;
    try {
        // Loaded before Play connects, so a failure here does not take a seat in a room.
        data = WorldDataLoader::Load(GameDataFolder::Path() / "world");
    } catch (const WorldDataError& error) {
        errors << "territories online-bot: the world data cannot be loaded: " << error.what() << "\n";
        return 1;
    }
    const TempFolder save("territories-online-bot");
    std::string error;
    const std::optional<OnlineBotGame::Report> report = OnlineBotGame::Play(data, save.path(), options, error);
    if (!report) {
        errors << "territories online-bot: " << Logger::Escape(error) << "\n";
        return 1;
    }
    // Sixteen hexadecimal digits and the terminator. The hash is printed as a string because many
    // JSON readers hold numbers as doubles, which are exact only up to 2^53.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016" PRIx64, report->hash);
    // Percentile gives 0 for no gaps, but max_element would return the end iterator, so the
    // maximum below tests for empty first.
    const std::vector<double>& gaps = report->turnGapsMs;
    out << "{\"room\":\"" << report->room << "\",\"group\":" << report->group << ",\"result\":\""
        << KindName(report->result.kind) << "\",\"turns\":" << report->steps / relay::StepsPerTurn
        << ",\"steps\":" << report->steps << ",\"hash\":\"" << hash
        << "\",\"turn_gap_ms\":{\"p50\":" << Fixed(FrameStats::Percentile(gaps, 0.5))
        << ",\"p99\":" << Fixed(FrameStats::Percentile(gaps, 0.99))
        << ",\"max\":" << Fixed(gaps.empty() ? 0 : *std::ranges::max_element(gaps)) << "},\"stalls\":" << report->stalls
        << ",\"stalled_ms\":" << Fixed(report->stalledMs) << ",\"orders\":" << report->ordersQueued
        << ",\"dropped\":" << report->dropped << ",\"players_left\":" << report->left.size() << "}\n";
    // A desync or a lost connection still prints its JSON line above, then adds the message and
    // fails the run.
    const bool played = report->result.kind != online::LockstepResult::Kind::Desync &&
                        report->result.kind != online::LockstepResult::Kind::Disconnected;
    if (!played)
        errors << "territories online-bot: " << Logger::Escape(report->result.message) << "\n";
    return played ? 0 : 1;
}
