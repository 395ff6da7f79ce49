#pragma once
#include <string>
#include <string_view>

// UTF-8 to code points and back; malformed bytes become U+FFFD.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t c);
    // Byte offset of the start of the code point before offset (0 at the start).
    static std::size_t PreviousBoundary(std::string_view text, std::size_t offset);
    static std::size_t NextBoundary(std::string_view text, std::size_t offset);
    // Nothing a reader would see: empty, or only white space (any script's, U+00A0 and U+3000
    // too) and invisible joiners. Malformed bytes count as seen.
    static bool IsBlank(std::string_view text);
};
