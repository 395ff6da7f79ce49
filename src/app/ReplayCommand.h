#pragma once
#include "app/LaunchOptions.h"

#include <filesystem>
#include <optional>
#include <ostream>

// `territories --headless --replay FILE`: plays a replay file without a window, as fast as the
// machine can, and says how it ended and whether the end state's hash is the recorded one; with
// a timeline file, draws the battle's strength timeline into it as a PNG.
class ReplayCommand {
public:
    // 0 when the replay played to its recorded end state; 1 when it did not or cannot be read.
    // `territories --replay FILE`: plays it in the window, on a scratch data folder so the
    // replay's hero and level never reach the player's save.
    static int Watch(LaunchOptions options);
    static int Run(const std::filesystem::path& file, const std::optional<std::filesystem::path>& timeline,
                   std::ostream& out, std::ostream& errors);
};
