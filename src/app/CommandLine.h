#pragma once
#include "app/LaunchOptions.h"

#include <string>
#include <variant>
#include <vector>

// Reads the program's arguments. A request to stop at once (help, version, a bad option) comes
// back as an exit code with the text to print.
class CommandLine {
public:
    struct Exit {
        int code;
        std::string message;
    };
    using Result = std::variant<LaunchOptions, Exit>;

    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
