/*
 * Reads a regular file into a string, or gives the reason it could not. The file is opened first
 * and then examined through the descriptor, so the checks apply to the very file that is read. One
 * optional carries the first problem, which skips or ends the read loop.
 */
#include "engine/core/LimitedFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string TooLarge(std::size_t size, std::size_t limit)
{
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(limit) + " that are read";
}

}

std::optional<std::string> LimitedFile::Read(const std::filesystem::path& file, std::string& text, std::size_t limit)
{
    text.clear();
    // Not blocking: opening a pipe nobody writes to would wait for ever before the check below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::string(std::strerror(errno));
    // A file of exactly limit bytes is accepted; one byte more is refused.
    std::optional<std::string> problem;
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        problem = std::strerror(errno);
    else if (S_ISDIR(status.st_mode))
        problem = "is a folder";
    else if (!S_ISREG(status.st_mode))
        problem = "is not a regular file";
    else if (static_cast<std::size_t>(status.st_size) > limit)
        problem = TooLarge(static_cast<std::size_t>(status.st_size), limit);
    char buffer[65536];
    while (!problem) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came, so it is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            problem = std::strerror(errno);
        else if (got == 0)
            break;
        else if (text.size() + static_cast<std::size_t>(got) > limit) // it grew while being read
            problem = TooLarge(text.size() + static_cast<std::size_t>(got), limit);
        else
            text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // The caller gets the whole text or none, never the part read before a failure.
    if (problem)
        text.clear();
    return problem;
}
