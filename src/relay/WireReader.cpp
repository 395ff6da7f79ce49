/*
 * Decodes integers low byte first and length-prefixed bytes; the wider reads all end in the bounds
 * checks of U8 or Bytes.
 */
#include "relay/WireReader.h"

namespace relay {

std::uint8_t WireReader::U8()
{
    if (failed || at >= size) {
        failed = true;
        return 0;
    }
    return data[at++];
}

std::uint16_t WireReader::U16()
{
    // Read in a statement of its own, because the operands of | have no fixed order of evaluation.
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t WireReader::U32()
{
    const std::uint32_t low = U16();
    return low | (static_cast<std::uint32_t>(U16()) << 16);
}

std::uint64_t WireReader::U64()
{
    const std::uint64_t low = U32();
    return low | (static_cast<std::uint64_t>(U32()) << 32);
}

std::string WireReader::Bytes(std::size_t count)
{
    // Compared by subtraction, since at + count could overflow; at stays within size.
    if (failed || size - at < count) {
        failed = true;
        return {};
    }
    std::string bytes(reinterpret_cast<const char*>(data + at), count);
    at += count;
    return bytes;
}

std::string WireReader::String() { return Bytes(U8()); }

std::string WireReader::Blob() { return Bytes(U16()); }

}
