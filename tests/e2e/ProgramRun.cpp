#include "e2e/ProgramRun.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

ProgramRun ProgramRun::Start(const std::string& arguments, const std::filesystem::path& workingFolder,
                             const std::string& shellSetUp)
{
    return StartProgram(TERRITORIES_BINARY, arguments, workingFolder, shellSetUp);
}

ProgramRun ProgramRun::StartProgram(const std::filesystem::path& program, const std::string& arguments,
                                    const std::filesystem::path& workingFolder, const std::string& shellSetUp)
{
    ProgramRun run;
    const std::string setUp = shellSetUp.empty() ? "" : shellSetUp + "; ";
    const std::string inFolder = workingFolder.empty() ? "" : "cd '" + workingFolder.string() + "' && ";
    const std::string command =
        setUp + inFolder + "SDL_AUDIODRIVER=dummy exec '" + program.string() + "' " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}
