/*
 * Turns UTF-8 bytes into code points in one pass and gives up on the whole text at the first
 * malformed sequence, so a caller gets all the points or none; empty text gives an empty string.
 */
#include "scoreserver/WellFormedUtf8.h"

namespace WellFormedUtf8 {

std::optional<std::u32string> Decode(std::string_view text)
{
    std::u32string points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t point;
        if (lead < 0x80) {
            length = 1, point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, point = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, point = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, point = lead & 0x07;
        } else {
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its missing bytes are read.
        if (i + length > text.size())
            return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by length: the least value that needs that many bytes. C0 80 has length 2 but
        // decodes to 0, below 0x80, so it is refused as overlong.
        constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return std::nullopt;
        points.push_back(point);
        i += length;
    }
    return points;
}

}
