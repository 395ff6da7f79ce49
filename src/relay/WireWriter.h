#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace relay {

// Builds one message of the relay protocol (little-endian integers, length-prefixed text).
class WireWriter {
public:
    WireWriter& U8(std::uint8_t value);
    WireWriter& U16(std::uint16_t value);
    WireWriter& U32(std::uint32_t value);
    WireWriter& U64(std::uint64_t value);
    WireWriter& Bytes(std::string_view bytes);
    // A string takes at most 255 bytes, a blob 65535: longer ones are cut.
    WireWriter& String(std::string_view text);
    WireWriter& Blob(std::string_view bytes);
    const std::vector<std::uint8_t>& Data() const { return data; }

private:
    std::vector<std::uint8_t> data;
};

}
