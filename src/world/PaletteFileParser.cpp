/*
 * Turns the palette text into a PaletteData, one keyword line at a time, with the kinds of line in
 * any order. Parse stores default and color lines itself and passes style and colorblind lines to
 * helpers that use the same reader. Flags catch a repeated default, and numbered entries must
 * match the count stored so far. What the palette needs as a whole is checked after the last line,
 * and each check relies on the reader's Fail and FailAt not returning.
 */
#include "world/PaletteFileParser.h"

#include "world/WorldTextReader.h"

#include <array>

namespace {

// Reads four colour tokens in a row starting at first; the caller checks the token count
// beforehand.
ColorSettings ReadEntry(const WorldTextReader& reader, std::size_t first)
{
    return {reader.Color(first), reader.Color(first + 1), reader.Color(first + 2), reader.Color(first + 3)};
}

MapStyleData ReadStyle(const WorldTextReader& reader)
{
    // Ten tokens are the keyword, the name and four pairs of key and colour.
    reader.ExpectTokens(10, 10);
    MapStyleData style;
    style.Name = reader.Token(1);
    const std::array<std::pair<const char*, glm::vec4*>, 4> keys{
        {{"territory", &style.Territory}, {"icon", &style.Icon}, {"land", &style.Land}, {"sea", &style.Sea}}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys sit at tokens 2, 4, 6 and 8, each followed by its colour: land has i = 2, so its
        // key is token 6 and its colour token 7.
        std::size_t at = 2 + i * 2;
        if (reader.Token(at) != keys[i].first)
            reader.Fail("expected '" + std::string(keys[i].first) + "', found '" + reader.Token(at) + "'");
        *keys[i].second = reader.Color(at + 1);
    }
    return style;
}

// "colorblind default A F B U" or "colorblind group N A F B U", groups numbered from 1 in order.
void ReadColorBlind(const WorldTextReader& reader, PaletteData& palette, bool& hasDefault)
{
    const std::string& kind = reader.Token(1);
    if (kind == "default") {
        reader.ExpectTokens(6, 6);
        if (hasDefault)
            reader.Fail("a second 'colorblind default' line");
        palette.ColorBlindDefault = ReadEntry(reader, 2);
        hasDefault = true;
    } else if (kind == "group") {
        reader.ExpectTokens(7, 7);
        // Groups count from 1, unlike color lines, which count from 0: with two groups stored the
        // next must be 3.
        const int expected = static_cast<int>(palette.ColorBlindGroups.size()) + 1;
        if (reader.Integer(2) != expected)
            reader.Fail("colorblind group " + reader.Token(2) + " is out of order: expected " +
                        std::to_string(expected));
        palette.ColorBlindGroups.push_back(ReadEntry(reader, 3));
    } else {
        reader.Fail("expected 'default' or 'group' after 'colorblind', found '" + kind + "'");
    }
}

} // namespace

PaletteData PaletteFileParser::Parse(std::istream& in, const std::string& fileName)
{
    WorldTextReader reader(in, fileName);
    PaletteData palette;
    bool hasDefault = false;
    bool hasColorBlindDefault = false;
    while (reader.NextLine()) {
        const std::string& keyword = reader.Keyword();
        if (keyword == "default") {
            reader.ExpectTokens(5, 5);
            if (hasDefault)
                reader.Fail("a second 'default' line");
            palette.ColorDefault = ReadEntry(reader, 1);
            hasDefault = true;
        } else if (keyword == "color") {
            reader.ExpectTokens(6, 6);
            if (reader.Integer(1) != static_cast<int>(palette.Colors.size()))
                reader.Fail("color " + reader.Token(1) + " is out of order: expected " +
                            std::to_string(palette.Colors.size()));
            palette.Colors.push_back(ReadEntry(reader, 2));
        } else if (keyword == "colorblind") {
            // The wide range only makes sure that the word after the keyword exists;
            // ReadColorBlind then demands the exact count for its kind.
            reader.ExpectTokens(2, 7);
            ReadColorBlind(reader, palette, hasColorBlindDefault);
        } else if (keyword == "style") {
            MapStyleData style = ReadStyle(reader);
            // Looked up before the style is added, otherwise it would find itself.
            if (palette.FindStyle(style.Name))
                reader.Fail("style " + style.Name + " is defined twice");
            palette.Styles.push_back(std::move(style));
        } else {
            reader.Fail("unknown keyword '" + keyword + "'");
        }
    }
    // This has to wait for the end of input, because the default line may stand anywhere in the
    // file.
    if (!hasDefault)
        reader.FailAt(1, "the palette has no 'default' line");
    if (palette.Colors.empty())
        reader.FailAt(1, "the palette has no 'color' lines");
    // Half a colour-blind palette would dress neutral or the groups in the usual colours.
    if (hasColorBlindDefault != !palette.ColorBlindGroups.empty())
        reader.FailAt(1, "the colorblind lines need both a 'default' and at least one 'group'");
    return palette;
}
