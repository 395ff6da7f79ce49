/*
 * Builds the palette from its text in one pass, choosing by keyword between the neutral entry, a
 * numbered colour and a named style. ReadEntry and ReadStyle turn the tokens of the current line
 * into records, while Parse keeps the order and uniqueness rules. What must exist at all is
 * checked after the last line.
 */
#include "world/PaletteFileParser.h"

#include "world/WorldTextReader.h"

#include <array>

namespace {

// Reads four colours in the field order of ColorSettings. They start at token 1 on a 'default'
// line and at token 2 on a 'color' line, where the number comes first.
ColorSettings ReadEntry(const WorldTextReader& reader, std::size_t first)
{
    return {reader.Color(first), reader.Color(first + 1), reader.Color(first + 2), reader.Color(first + 3)};
}

MapStyleData ReadStyle(const WorldTextReader& reader)
{
    reader.ExpectTokens(10, 10);
    MapStyleData style;
    style.Name = reader.Token(1);
    // Pairs each word with the field it fills, in the order the line must follow; the pointers
    // refer to the local style.
    const std::array<std::pair<const char*, glm::vec4*>, 4> keys{
        {{"territory", &style.Territory}, {"icon", &style.Icon}, {"land", &style.Land}, {"sea", &style.Sea}}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Pairs begin after the keyword and the name: for i = 2 the word 'land' is token 6 and its
        // colour token 7.
        std::size_t at = 2 + i * 2;
        if (reader.Token(at) != keys[i].first)
            reader.Fail("expected '" + std::string(keys[i].first) + "', found '" + reader.Token(at) + "'");
        *keys[i].second = reader.Color(at + 1);
    }
    return style;
}

} // namespace

PaletteData PaletteFileParser::Parse(std::istream& in, const std::string& fileName)
{
    WorldTextReader reader(in, fileName);
    PaletteData palette;
    bool hasDefault = false;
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
        } else if (keyword == "style") {
            MapStyleData style = ReadStyle(reader);
            // Checked before adding, as FindStyle returns the first match and a second style of
            // that name could not be reached.
            if (palette.FindStyle(style.Name))
                reader.Fail("style " + style.Name + " is defined twice");
            palette.Styles.push_back(std::move(style));
        } else {
            reader.Fail("unknown keyword '" + keyword + "'");
        }
    }
    // A palette without styles passes here; the loader refuses it when a map's style is not found.
    if (!hasDefault)
        reader.FailAt(1, "the palette has no 'default' line");
    if (palette.Colors.empty())
        reader.FailAt(1, "the palette has no 'color' lines");
    return palette;
}
