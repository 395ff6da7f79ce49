#pragma once
#include <filesystem>
#include <sys/types.h>
#include <vector>

// Opens replays in windows of their own: the program itself with --replay, while the game stays
// where it is. Collects the windows closed since at each opening and when it goes.
class ReplayWatcher {
public:
    ReplayWatcher() = default;
    ReplayWatcher(const ReplayWatcher&) = delete;
    ReplayWatcher& operator=(const ReplayWatcher&) = delete;
    ~ReplayWatcher() { Reap(); }

    // False, with the reason logged, when the window cannot be started.
    bool Watch(const std::filesystem::path& file);

private:
    void Reap();

    std::vector<pid_t> children;
};
