/*
 * Appends values to one growing buffer, each integer split into halves until single bytes remain,
 * with calls chained in the order of the wire.
 */
#include "relay/WireWriter.h"

#include <algorithm>

namespace relay {

WireWriter& WireWriter::U8(std::uint8_t value)
{
    data.push_back(value);
    return *this;
}

// The low half goes first: 0x1234 becomes the bytes 34 12.
WireWriter& WireWriter::U16(std::uint16_t value) { return U8(value & 0xff).U8(value >> 8); }

WireWriter& WireWriter::U32(std::uint32_t value) { return U16(value & 0xffff).U16(value >> 16); }

WireWriter& WireWriter::U64(std::uint64_t value) { return U32(value & 0xffffffffU).U32(value >> 32); }

WireWriter& WireWriter::Bytes(std::string_view bytes)
{
    data.insert(data.end(), bytes.begin(), bytes.end());
    return *this;
}

WireWriter& WireWriter::String(std::string_view text)
{
    // Cut before the length is taken, so the prefix matches what follows.
    text = text.substr(0, std::min<std::size_t>(text.size(), 255));
    return U8(static_cast<std::uint8_t>(text.size())).Bytes(text);
}

WireWriter& WireWriter::Blob(std::string_view bytes)
{
    bytes = bytes.substr(0, std::min<std::size_t>(bytes.size(), 65535));
    return U16(static_cast<std::uint16_t>(bytes.size())).Bytes(bytes);
}

}
