#pragma once
#include <string_view>

// What the program tells its user on standard error when something stops the run: after the
// program's name and escaped as every log line is, since the message may quote a path, a file's
// text or an argument.
class ConsoleError {
public:
    static void Print(std::string_view message);
};
