/*
 * Parses the arguments once and hands the run to one mode, whose result becomes the process
 * status. The checks run in a fixed order, so a simulation wins over an online bot, that over a
 * replay, and the game itself starts only when none of them was asked for. Each parser returns a
 * variant: either options, or an exit with its message and code.
 */
#include "app/CommandLine.h"
#include "app/ConsoleError.h"
#include "app/GameApp.h"
#include "app/OnlineBotCommand.h"
#include "app/ReplayCommand.h"
#include "app/SimulateCommand.h"
#include "engine/core/GameDataFolder.h"

#include <iostream>
#include <unistd.h>

namespace {

// A template because the two parsers have separate Exit types, of which only code and message are
// used.
template <typename Exit>
int Report(const Exit& exit)
{
    (exit.code == 0 ? std::cout : std::cerr) << exit.message << "\n";
    return exit.code;
}

int Simulate(const std::vector<std::string>& args)
{
    SimulateCommandLine::Result parsed = SimulateCommandLine::Parse(args);
    if (auto* exit = std::get_if<SimulateCommandLine::Exit>(&parsed))
        return Report(*exit);
    return SimulateCommand::Run(std::get<SimulateOptions>(parsed), std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
}

}

int main(int argc, char** argv)
{
    try {
        CommandLine::Result parsed = CommandLine::Parse({argv + 1, argv + argc});
        if (auto* exit = std::get_if<CommandLine::Exit>(&parsed))
            return Report(*exit);
        LaunchOptions& options = std::get<LaunchOptions>(parsed);
        // Set before the branches below, so that whichever mode is chosen runs with this folder.
        if (options.dataRoot)
            GameDataFolder::Set(*options.dataRoot);
        if (options.simulate)
            return Simulate(options.simulateArgs);
        if (options.onlineBot)
            return OnlineBotCommand::Run(options.onlineBotArgs, std::cout, std::cerr);
        if (options.replay && options.headless)
            return ReplayCommand::Run(*options.replay, options.timeline, std::cout, std::cerr);
        if (options.replay)
            return ReplayCommand::Watch(std::move(options));
        return GameApp(std::move(options)).Run();
    } catch (const std::exception& error) {
        // What nothing below could handle ends the program with its message, not with an abort.
        ConsoleError::Print(error.what());
        return 1;
    }
}
