// Map and palette files: any text either loads or is refused with a WorldDataError.
#include "world/MapFileParser.h"
#include "world/PaletteFileParser.h"
#include "world/WorldDataError.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the parser, so one corpus serves both.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        if (data[0] % 2 == 0)
            MapFileParser::Parse(in, "fuzz.txt");
        else
            PaletteFileParser::Parse(in, "fuzz.txt");
    } catch (const WorldDataError&) {
    }
    return 0;
}
