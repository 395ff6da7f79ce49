/*
 * Routes messages to the current world's logger, or straight to standard output when there is no
 * world. That fallback ignores the level, so warnings and errors appear there without a prefix.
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
    std::fwrite(message.data(), 1, message.size(), stdout);
    std::fputc('\n', stdout);
}
}

void Log::Info(std::string_view message) { Write(Logger::Level::Info, message); }
void Log::Warning(std::string_view message) { Write(Logger::Level::Warning, message); }
void Log::Error(std::string_view message) { Write(Logger::Level::Error, message); }
