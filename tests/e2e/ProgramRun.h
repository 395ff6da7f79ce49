#pragma once
#include <filesystem>
#include <string>
#include <vector>

// Runs the territories program with arguments (in the given working folder, if any) and gives
// back its exit status and its standard output and error together.
struct ProgramRun {
    int status = -1;
    std::string output;

    // shellSetUp runs in the same shell first (a resource limit, a trap).
    static ProgramRun Start(const std::string& arguments, const std::filesystem::path& workingFolder = {},
                            const std::string& shellSetUp = "");
    // A walkthrough of examples/ as its header gives it: headless, seed 3, frames of 0.02 s, the
    // save in dataFolder and the screenshots in shots; more arguments (settings) go before it.
    static ProgramRun Walkthrough(const std::string& script, const std::filesystem::path& dataFolder,
                                  const std::filesystem::path& shots, const std::string& moreArguments = "");
    // Another program of the build (the score server), the same way.
    static ProgramRun StartProgram(const std::filesystem::path& program, const std::string& arguments,
                                   const std::filesystem::path& workingFolder = {}, const std::string& shellSetUp = "");
    // Starts the program (with the dummy audio driver, so SDL's audio is open), sends it the
    // signal two seconds after its output holds readyText and waits for it to end; a program still
    // running a minute later is killed and its status is -1.
    static ProgramRun Signalled(const std::vector<std::string>& arguments, const std::string& readyText, int signal);
};
