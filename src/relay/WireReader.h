#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace relay {

// Reads one message of the relay protocol. Reading past the end sets a failure that stays, and
// yields zeros and empty text, so a parser reads on and checks Ok() once at the end.
class WireReader {
public:
    WireReader(const std::uint8_t* data, std::size_t size) : data(data), size(size) { }

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    std::uint64_t U64();
    std::string Bytes(std::size_t count);
    std::string String();
    std::string Blob();
    // Every byte read, none missing and none left over.
    bool Ok() const { return !failed && at == size; }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    bool failed = false;
};

}
