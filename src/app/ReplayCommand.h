#pragma once
#include <filesystem>
#include <ostream>

// `territories --headless --replay FILE`: plays a replay file without a window, as fast as the
// machine can, and says how it ended and whether the end state's hash is the recorded one.
class ReplayCommand {
public:
    // 0 when the replay played to its recorded end state; 1 when it did not or cannot be read.
    static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& errors);
};
