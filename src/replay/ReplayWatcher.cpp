/*
 * Plays a replay in a second process of this same program and keeps the child's id until it has
 * ended. Each Watch first collects the children that are done.
 */
#include "replay/ReplayWatcher.h"

#include "engine/core/Log.h"

#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char** environ;

// Started without a shell: the file's name is never parsed.
bool ReplayWatcher::Watch(const std::filesystem::path& file)
{
    Reap();
    std::error_code code;
    std::string program = std::filesystem::read_symlink("/proc/self/exe", code).string();
    if (code) {
        Log::Error("[Replay] Cannot find the program to watch the replay: " + code.message());
        return false;
    }
    // The argument array points into these strings, which therefore have to live until the spawn
    // returns.
    std::string option = "--replay", name = file.string();
    char* arguments[] = {program.data(), option.data(), name.data(), nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself, so the message is made from that and not from
    // errno.
    if (const int failed = posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Error("[Replay] Cannot start the replay's window: " + std::string(std::strerror(failed)));
        return false;
    }
    children.push_back(child);
    Log::Info("[Replay] Watching " + name);
    return true;
}

// Without waiting for any window still open.
void ReplayWatcher::Reap()
{
    // With WNOHANG, waitpid gives 0 for a child still running, which stays listed, and its id once
    // it has ended, which also frees its process entry.
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) == child; });
}
