/*
 * Turns messages into single printable lines and sends them to standard output, a log file and a
 * bounded list of recent lines. Write escapes the message first, then holds the mutex over all
 * three outputs, so lines from several threads do not mix. The queries take the same mutex and see
 * the lines as escaped, with their level prefix.
 */
#include "engine/core/Logger.h"

#include <algorithm>
#include <cstdio>

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t Utf8Length(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf; // the allowed range of the second byte
    // Bytes 0x80 to 0xc1 start nothing valid: they are continuation bytes or leads of overlong
    // pairs. Those above 0xf4 would pass U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80; // no overlong forms
        high = lead == 0xed ? 0x9f : 0xbf; // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        // These limits keep four-byte forms within U+10000 to U+10FFFF.
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    }
    // The size is tested before byte(1) is read, as the sequence may be cut off at the end of the
    // text.
    if (length == 0 || text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xbf)
            return 0;
    return length;
}

void AppendCode(std::string& out, const char* format, unsigned value)
{
    char code[8];
    std::snprintf(code, sizeof code, format, value);
    out += code;
}

}

std::string Logger::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7f) {
            out += text[at++];
            continue;
        }
        const std::size_t length = byte < 0x80 ? 0 : Utf8Length(text.substr(at));
        const bool c1 = length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if (length == 0) {
            // Only one byte is consumed, so valid text right after a bad byte survives. A newline
            // becomes \x0a. A backslash in the message is kept as it is, so the result cannot
            // always be turned back.
            AppendCode(out, "\\x%02x", byte);
            ++at;
        } else if (c1) {
            AppendCode(out, "\\u%04x", static_cast<unsigned char>(text[at + 1]));
            at += 2;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
    return out;
}

Logger::~Logger()
{
    if (file)
        std::fclose(file);
}

bool Logger::OpenFile(const std::filesystem::path& path)
{
    std::lock_guard lock(mutex);
    if (file)
        std::fclose(file);
    // If this fails, file is null and Write goes on without a log file, even if one was open
    // before.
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
    line += Escape(message);

    std::lock_guard lock(mutex);
    if (echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
    if (file) {
        std::fwrite(line.data(), 1, line.size(), file);
        std::fputc('\n', file);
        std::fflush(file);
    }
    recent.push_back(std::move(line));
    // The oldest line goes first, so Lines and the counts cover the last KeptLines lines only.
    if (recent.size() > KeptLines)
        recent.pop_front();
}

std::vector<std::string> Logger::Lines() const
{
    std::lock_guard lock(mutex);
    return {recent.begin(), recent.end()};
}

bool Logger::Contains(std::string_view fragment) const { return CountContaining(fragment) > 0; }

std::size_t Logger::CountContaining(std::string_view fragment) const
{
    std::lock_guard lock(mutex);
    // Counts lines, not occurrences: a line holding the fragment twice counts once.
    return std::count_if(recent.begin(), recent.end(),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

void Logger::ClearLines()
{
    std::lock_guard lock(mutex);
    recent.clear();
}
