/*
 * Hands each message to the current world's logger, or prints it directly when there is no world.
 */
#include "engine/core/Log.h"

#include "engine/core/World.h"

#include <cstdio>

namespace {
void Write(Logger::Level level, std::string_view message)
{
    if (World::HasCurrent()) {
        World::Current().log.Write(level, message);
        return;
    }
    // Logger::Write escapes for itself; here it must be done by hand. The level is not printed on
    // this path.
    const std::string line = Logger::Escape(message);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}
}

void Log::Info(std::string_view message) { Write(Logger::Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Logger::Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Logger::Level::Error, message); }
