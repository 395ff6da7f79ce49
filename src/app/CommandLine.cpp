/*
 * Walks the arguments once from left to right, filling a LaunchOptions or stopping at the first
 * argument that ends the run, so an earlier bad option wins over a later --help. Option values
 * pass through one shared helper that also moves the loop past them, while a leading subcommand
 * takes the rest of the line unparsed. The check that spans several options and the default data
 * folder wait until the loop is done.
 */
#include "app/CommandLine.h"

#include "app/DataFolder.h"
#include "app/NumberArgument.h"
#include "engine/core/Logger.h"

#include <cmath>

namespace {

// Differs from the 0 of --help and --version, so a calling script can tell a refused command line
// from an answered one.
constexpr int BadUsage = 2;

// The message may quote raw arguments, so it is escaped; the hint is added after that, which keeps
// its line break real.
CommandLine::Exit Bad(const std::string& message)
{
    return {BadUsage, "territories: " + Logger::Escape(message) + "\nTry 'territories --help'."};
}

}

std::string CommandLine::Usage()
{
    // Kept by hand beside Parse: an option added there needs its line here, and the defaults named
    // are plain text that does not follow the code.
    return "Usage: territories [OPTIONS]\n"
           "       territories simulate [SIMULATION OPTIONS]  (see 'territories simulate --help')\n"
           "       territories online-bot [BOT OPTIONS]       (see 'territories online-bot --help')\n"
           "\n"
           "Territories: drag from your areas to conquer the map.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR      save database, device id and log (default: $XDG_DATA_HOME/territories)\n"
           "  --data-root DIR     the game's own data (default: share/territories beside the program)\n"
           "  --config FILE       settings file (key = value lines)\n"
           "  --set KEY=VALUE     override one setting\n"
           "  --headless          no window; fixed time step\n"
           "  --fixed-dt S        length of a frame in seconds for headless runs (default 1/60)\n"
           "  --frames N          stop after N frames, saving as at quit\n"
           "  --seed N            seed of the random generator\n"
           "  --offline           behave as if the internet were unreachable\n"
           "  --screenshot FILE   render the last frame off screen into a PNG\n"
           "  --script FILE       scripted input (wait, click, drag, press, key, screenshot)\n"
           "  --shots DIR         folder of the script's screenshots (default: shots in the working folder)\n"
           "  --demo              the widget showcase scene\n"
           "  --replay FILE       play a replay file in the window (pause, step, 1x to 8x); with --headless,\n"
           "                      print how it ended and whether its end state matches the recording\n"
           "                      (exit status 0 only then)\n"
           "  --timeline FILE     with --replay: also draw the battle's strength timeline as a PNG\n"
           "  --help              this text\n"
           "  --version           the program's version\n";
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args)
{
    LaunchOptions options;
    std::optional<std::filesystem::path> dataDir;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument whatever it looks like, so '--config --headless' reads
        // '--headless' as the file name. Stepping i keeps the loop from parsing the value as an
        // option; when nothing follows, out stays as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Only the first argument can be a subcommand: '--offline simulate' ends as an unknown
        // option. The break, unlike a return, still runs the steps after the loop, so the data
        // folder is set here too.
        if (arg == "simulate" && i == 0) {
            options.simulate = true;
            options.simulateArgs.assign(args.begin() + 1, args.end());
            break;
        } else if (arg == "online-bot" && i == 0) {
            options.onlineBot = true;
            options.onlineBotArgs.assign(args.begin() + 1, args.end());
            break;
        } else if (arg == "--help" || arg == "-h") {
            return Exit{0, Usage()};
        } else if (arg == "--version") {
            return Exit{0, std::string("territories ") + TERRITORIES_VERSION};
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--data-dir") {
            // An empty value, as a quoted but unset shell variable gives, is refused like a
            // missing one.
            if (!value(v) || v.empty())
                return Bad("--data-dir needs a folder");
            dataDir = v;
        } else if (arg == "--data-root") {
            if (!value(v) || v.empty())
                return Bad("--data-root needs a folder");
            options.dataRoot = v;
        } else if (arg == "--config") {
            if (!value(v) || v.empty())
                return Bad("--config needs a file");
            options.configFile = v;
        } else if (arg == "--set") {
            // The search for '=' comes before front(), which must not be called on an empty
            // string.
            if (!value(v) || v.find('=') == std::string::npos || v.front() == '=')
                return Bad("--set needs KEY=VALUE");
            // Splits at the first '=': 'a=b=c' gives key 'a' and value 'b=c', and 'a=' gives an
            // empty value. Repeated overrides are all kept, in order.
            const std::size_t eq = v.find('=');
            options.settingOverrides.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else if (arg == "--fixed-dt") {
            float dt = 0;
            // isfinite is needed for NaN, which both range comparisons would let through; 1 itself
            // is accepted.
            if (!value(v) || !ParseNumberArgument(v, dt) || !std::isfinite(dt) || dt <= 0.0f || dt > 1.0f)
                return Bad("--fixed-dt needs a number of seconds above 0 and at most 1, got '" + v + "'");
            options.fixedDt = dt;
            options.fixedDtGiven = true;
        } else if (arg == "--frames") {
            std::uint64_t frames = 0;
            if (!value(v) || !ParseNumberArgument(v, frames) || frames == 0)
                return Bad("--frames needs a whole number above 0, got '" + v + "'");
            options.frames = frames;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!value(v) || !ParseNumberArgument(v, seed))
                return Bad("--seed needs a whole number from 0 to 4294967295, got '" + v + "'");
            options.seed = seed;
            // Zero is a valid seed, so a flag rather than the value tells that one was given.
            options.seedGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty())
                return Bad("--screenshot needs a file");
            options.screenshot = v;
        } else if (arg == "--script") {
            if (!value(v) || v.empty())
                return Bad("--script needs a file");
            options.script = v;
        } else if (arg == "--replay") {
            if (!value(v) || v.empty())
                return Bad("--replay needs a file");
            options.replay = v;
        } else if (arg == "--timeline") {
            if (!value(v) || v.empty())
                return Bad("--timeline needs a file");
            options.timeline = v;
        } else if (arg == "--shots") {
            if (!value(v) || v.empty())
                return Bad("--shots needs a folder");
            options.shots = v;
        } else {
            return Bad("unknown option '" + arg + "'");
        }
    }
    // Tested after the loop so that the three options may come in any order.
    if (options.timeline && !(options.replay && options.headless))
        return Bad("--timeline draws a replay's timeline: add --replay FILE --headless");
    options.dataDir = dataDir ? *dataDir : DataFolder::DefaultPath();
    return options;
}
