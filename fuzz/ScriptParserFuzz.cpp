// Scripted input: any text parses or is refused naming a line, and no message carries a control byte.
#include "engine/window/ScriptRunner.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ScriptRunner runner;
    const auto error = ScriptRunner::Parse(std::string(reinterpret_cast<const char*>(data), size), runner);
    if (!error)
        return 0;
    if (error->line < 1)
        std::abort();
    for (const char c : error->message)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            std::abort();
    return 0;
}
