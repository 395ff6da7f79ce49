/*
 * Converts between UTF-8 bytes and code points and steps through text one code point at a time.
 * Decode takes the length from the lead byte and folds in the bytes after it; Encode passes each
 * code point through Append. The two boundary functions work on the raw bytes without decoding, so
 * they return byte offsets into the same string. No state is kept between calls.
 */
#include "engine/render/Utf8.h"

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Unicode's White_Space, with the zero-width marks that draw nothing either.
bool IsInvisible(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 || c == 0x180E ||
           (c >= 0x2000 && c <= 0x200D) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x2060 ||
           c == 0x3000 || c == 0xFEFF;
}
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string out;
    // A code point takes at least one byte, so this is room enough for any text.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot
        // start a sequence.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // A sequence cut off by the end is refused before its bytes are read. Only one byte is
        // skipped, so a trailing E2 82 gives two U+FFFD.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte. E2 82 AC goes 0x2, 0x82, 0x20AC.
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if (!IsContinuation(next)) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // The byte that broke the sequence is read afresh: C3 41 gives U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void Utf8::Append(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

std::string Utf8::Encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        Append(out, c);
    return out;
}

std::size_t Utf8::PreviousBoundary(std::string_view text, std::size_t offset)
{
    if (offset == 0)
        return 0;
    // An offset past the end counts as the end.
    std::size_t i = std::min(offset, text.size()) - 1;
    while (i > 0 && IsContinuation(static_cast<unsigned char>(text[i])))
        --i;
    return i;
}

std::size_t Utf8::NextBoundary(std::string_view text, std::size_t offset)
{
    if (offset >= text.size())
        return text.size();
    std::size_t i = offset + 1;
    while (i < text.size() && IsContinuation(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

bool Utf8::IsBlank(std::string_view text)
{
    for (const char32_t c : Decode(text))
        if (!IsInvisible(c))
            return false;
    return true;
}
