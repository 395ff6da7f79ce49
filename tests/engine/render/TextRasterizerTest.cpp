#include "engine/render/TextRasterizer.h"

#include "engine/render/SurfaceRow.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The rows of a rendered text that hold ink, from the top of its box.
struct InkRows {
    int first = 0;
    int last = -1;
    int height() const { return last - first + 1; }
};

InkRows InkOf(const TextRasterizer::Raster& raster)
{
    InkRows ink{raster.surface->h, -1};
    for (int y = 0; y < raster.surface->h; ++y) {
        const Uint32* row = SurfaceRow(raster.surface, y);
        for (int x = 0; x < raster.surface->w; ++x)
            if (row[x] >> 24) {
                ink.first = std::min(ink.first, y - raster.boxTop);
                ink.last = std::max(ink.last, y - raster.boxTop);
            }
    }
    return ink;
}

InkRows Rendered(const std::string& text, float lineSpacing)
{
    TextStyle style;
    style.pixelSize = 40;
    style.lineSpacing = lineSpacing;
    const TextRasterizer::Raster raster = TextRasterizer::Render(style, text);
    EXPECT_NE(raster.surface, nullptr) << text;
    if (!raster.surface)
        return {};
    const InkRows ink = InkOf(raster);
    SDL_FreeSurface(raster.surface);
    return ink;
}

}

// Lines set closer than their face's height overlap, but no glyph loses its descender or its top:
// the ink of a text is the same at any spacing, shifted down by the lines above it.
TEST(TextRasterizer, TightLinesKeepEveryGlyphWhole)
{
    const char* texts[] = {"gpy", "Égjpqy", "g 한 y"}; // descenders, an accent, a taller fallback face
    for (const char* text : texts) {
        const InkRows whole = Rendered(text, 1.0f);
        ASSERT_GT(whole.height(), 20) << text;
        for (const float spacing : {0.9f, 0.6f, 0.3f}) {
            EXPECT_EQ(Rendered(text, spacing).height(), whole.height()) << text << " at " << spacing;

            TextStyle style;
            style.pixelSize = 40;
            style.lineSpacing = spacing;
            const int lineHeight = TextRasterizer::LayOut(style, text).lineHeight;
            const InkRows two = Rendered(std::string(text) + "\n" + text, spacing);
            EXPECT_EQ(two.first, whole.first) << text << " at " << spacing;
            EXPECT_EQ(two.last, whole.last + lineHeight) << text << " at " << spacing;
        }
    }
}

// A name cell too narrow for a long single word: with ellipsis the word keeps one line and ends in
// "…"; without, it is cut and goes on on the next line. Words that fit are left alone.
std::vector<std::string> LinesOf(const TextRasterizer::Layout& layout)
{
    std::vector<std::string> lines;
    for (const TextRasterizer::Line& line : layout.lines) {
        lines.emplace_back();
        for (const TextRasterizer::Run& run : line.runs)
            lines.back() += run.utf8;
    }
    return lines;
}

TEST(TextRasterizer, AWordLongerThanTheLineEndsInAnEllipsisWhenAsked)
{
    const std::string mark = "…";
    // A line written "Word…" must be a shorter start of Word, then the mark.
    auto matches = [&](const std::string& line, const std::string& expected) {
        if (!expected.ends_with(mark))
            return line == expected;
        const std::string word = expected.substr(0, expected.size() - mark.size());
        const std::string kept = line.ends_with(mark) ? line.substr(0, line.size() - mark.size()) : "";
        return !kept.empty() && kept.size() < word.size() && word.starts_with(kept);
    };
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Executioner", {"Executioner…"}},
        {"Elven Executioner", {"Elven", "Executioner…"}},
        {"Executioner Knight", {"Executioner…", "Knight"}},
        {"Elven Ranger", {"Elven", "Ranger"}},
        {"Knight", {"Knight"}},
    };
    TextStyle style;
    style.pixelSize = 40;
    style.maxWidth = 160;
    style.ellipsis = true;
    for (const auto& [text, lines] : cases) {
        const TextRasterizer::Layout layout = TextRasterizer::LayOut(style, text);
        const std::vector<std::string> got = LinesOf(layout);
        ASSERT_EQ(got.size(), lines.size()) << text;
        EXPECT_LE(layout.width, style.maxWidth) << text;
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(matches(got[i], lines[i])) << text << ": line " << i << " is " << got[i];
    }
    style.ellipsis = false;
    EXPECT_GE(TextRasterizer::LayOut(style, "Executioner").lines.size(), 2u) << "without the mark the word goes on";
}

// A word of letters too long for its line breaks near its middle with a hyphen, never leaving a
// letter or two alone; anything else is cut as before.
TEST(TextRasterizer, AWordOfLettersTooLongForItsLineBreaksWithAHyphenWhenAsked)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Executioner", {"Execut-", "ioner"}},
        {"Elven Executioner", {"Elven", "Execut-", "ioner"}},
        {"Knight", {"Knight"}},
        {"Executioner1", {"Execution", "er1"}}, // not only letters: cut where the line ends, no hyphen
    };
    TextStyle style;
    style.pixelSize = 40;
    style.maxWidth = 200;
    style.hyphenate = true;
    for (const auto& [text, lines] : cases) {
        const TextRasterizer::Layout layout = TextRasterizer::LayOut(style, text);
        EXPECT_EQ(LinesOf(layout), lines) << text;
        EXPECT_LE(layout.width, style.maxWidth) << text;
    }
}

// A perk's increment follows its value after a tab: whatever the value's width, and with or
// without spaces after the tab, the increment starts at the same stop.
TEST(TextRasterizer, ATabStartsWhatFollowsAtTheNextStop)
{
    TextStyle style;
    style.pixelSize = 40;
    style.tabStop = 300;
    const int increment = TextRasterizer::Measure(style, "+0.5").x;
    for (const char* text : {"+2% \t+0.5", "+12.4% \t +0.5", "\t+0.5", "+2%\t  <color=green>+0.5</color>"})
        EXPECT_EQ(TextRasterizer::Measure(style, text).x, 300 + increment) << text;
    EXPECT_EQ(TextRasterizer::Measure(style, "+12.4% +12.4% \t+0.5").x, 600 + increment) << "past a stop, the next one";
}
