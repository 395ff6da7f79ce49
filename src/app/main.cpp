#include "app/CommandLine.h"
#include "app/GameApp.h"

#include <iostream>

int main(int argc, char** argv)
{
    CommandLine::Result parsed = CommandLine::Parse({argv + 1, argv + argc});
    if (auto* exit = std::get_if<CommandLine::Exit>(&parsed)) {
        (exit->code == 0 ? std::cout : std::cerr) << exit->message << "\n";
        return exit->code;
    }
    return GameApp(std::get<LaunchOptions>(std::move(parsed))).Run();
}
