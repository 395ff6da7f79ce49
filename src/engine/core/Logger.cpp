/*
 * Sends each line to standard output, an optional file and a bounded memory of recent lines. One
 * mutex covers writing and reading them, so lines from several threads do not mix.
 */
#include "engine/core/Logger.h"

#include <algorithm>

Logger::~Logger()
{
    if (file)
        std::fclose(file);
}

bool Logger::OpenFile(const std::filesystem::path& path)
{
    std::lock_guard lock(mutex);
    // The previous file is closed first; if the new one fails to open, file is null and Write
    // skips it.
    if (file)
        std::fclose(file);
    file = std::fopen(path.c_str(), "a");
    return file != nullptr;
}

void Logger::Write(Level level, std::string_view message)
{
    std::string line;
    if (level == Level::Warning)
        line = "Warning: ";
    else if (level == Level::Error)
        line = "Error: ";
    line += message;

    std::lock_guard lock(mutex);
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (file) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        // Flushed per line, so the text leaves the stdio buffer even if the program later crashes.
        std::fflush(file);
    }
    recent.push_back(std::move(line));
    // One line comes in per call, so dropping one is enough to hold the limit.
    if (recent.size() > KeptLines)
        recent.pop_front();
}

std::vector<std::string> Logger::Lines() const
{
    std::lock_guard lock(mutex);
    return {recent.begin(), recent.end()};
}

// Takes no lock itself: CountContaining locks the mutex, which is not recursive.
bool Logger::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

std::size_t Logger::CountContaining(std::string_view fragment) const
{
    std::lock_guard lock(mutex);
    return std::count_if(recent.begin(), recent.end(),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void Logger::ClearLines()
{
    std::lock_guard lock(mutex);
    recent.clear();
}
