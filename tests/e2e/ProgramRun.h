#pragma once
#include <string>

// Runs the territories program with arguments and gives back its exit status and output.
struct ProgramRun {
    int status = -1;
    std::string output;

    // shellSetUp runs in the same shell first (a resource limit, a trap).
    static ProgramRun Start(const std::string& arguments, const std::string& shellSetUp = "");
};
