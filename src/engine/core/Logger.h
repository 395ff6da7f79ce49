#pragma once
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// The engine log: standard output, an optional log file, and the recent lines kept for tests.
// Every line is escaped (Escape), so no message can drive the terminal it is shown on.
class Logger {
public:
    enum class Level { Info, Warning, Error };

    Logger() = default;
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Opens (appending) the log file; false when it cannot be written.
    bool OpenFile(const std::filesystem::path& path);
    void SetEcho(bool toStdout) { echo = toStdout; }

    void Write(Level level, std::string_view message);

    // Text as it may be shown on a terminal or written as one log line: control characters (C0,
    // DEL and, as UTF-8, C1) and bytes that are not UTF-8 become \xNN (\u00NN for C1); printable
    // text, UTF-8 included, is kept. Messages that quote a file, a command line or a reply go
    // through it before they reach the console.
    static std::string Escape(std::string_view text);

    std::vector<std::string> Lines() const;
    bool Contains(std::string_view fragment) const;
    std::size_t CountContaining(std::string_view fragment) const;
    void ClearLines();

private:
    static constexpr std::size_t KeptLines = 20000;
    mutable std::mutex mutex;
    std::FILE* file = nullptr;
    bool echo = true;
    std::deque<std::string> recent;
};
