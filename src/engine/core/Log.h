#pragma once
#include <string_view>

// Writes to the engine log of the current world (standard output when no world exists).
class Log {
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};
