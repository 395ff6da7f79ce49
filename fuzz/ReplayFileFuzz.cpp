// Replay files: any text reads or is refused naming a line of it, and what reads writes back to a
// text that reads to the same replay.
#include "replay/ReplayFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Replay replay;
    if (const auto error = ReplayFormat::Read(text, replay)) {
        const long lines = std::count(text.begin(), text.end(), '\n') + 1;
        if (error->line < 0 || error->line > lines || error->message.empty())
            std::abort();
        return 0;
    }
    const std::string written = ReplayFormat::Write(replay);
    Replay again;
    if (ReplayFormat::Read(written, again) || ReplayFormat::Write(again) != written)
        std::abort();
    return 0;
}
