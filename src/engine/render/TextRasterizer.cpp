/*
 * Turns marked-up text into measured lines and, if wanted, into a surface. LayOut parses the text
 * into styled characters, cuts it into paragraphs at newlines, has Wrap break those into lines and
 * Shape turn each line into runs of one font and colour. Wrapping comes before the reordering for
 * right-to-left scripts, since lines break in reading order. Measure stops at the layout and
 * Render draws from the same one, so the measured size matches the picture. Fonts come from the
 * shared FontSet.
 */
#include "engine/render/TextRasterizer.h"

#include "engine/render/FontSet.h"
#include "engine/render/RichText.h"
#include "engine/render/SurfaceRow.h"
#include "engine/render/Utf8.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <optional>

namespace {

// The Unicode blocks of Hebrew, Arabic and their neighbours, with their presentation forms. This
// only decides whether a line needs reordering; FriBidi works out the directions.
bool IsRightToLeft(char32_t c)
{
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

// Characters beside which a line may break without a space. The range is wider than the name:
// Hangul and emoji fall in it too, while the presentation forms from U+FB00 to U+FEFF are left
// out.
bool IsIdeograph(char32_t c) { return c >= 0x2E80 && !(c >= 0xFB00 && c <= 0xFEFF); }

// The width of one character by itself, without kerning, or 0 if it has no font or no metrics.
// Wrap adds these up to choose its breaks; the final widths are measured on whole runs in Shape.
int Advance(char32_t c, bool bold, int size)
{
    TTF_Font* font = FontSet::Instance().For(c, bold, size);
    int advance = 0;
    if (font && TTF_GlyphMetrics32(font, c, nullptr, nullptr, nullptr, nullptr, &advance) != 0)
        advance = 0;
    return advance;
}

// The first chars of a word too long for its line, with as many letters as leave room for "…".
std::vector<StyledChar> Shortened(std::vector<StyledChar> word, int width, const TextStyle& style)
{
    // The mark takes the colour and weight of the last letter, so word must not be empty.
    StyledChar mark = word.back();
    mark.code = U'\u2026';
    const int room = style.maxWidth - Advance(mark.code, mark.bold, style.pixelSize);
    // With a limit of 100 and a mark of 10, the room is 90: eight letters of 12 pixels (96) lose
    // one, and 84 + 10 fits. The first letter stays even if it does not fit.
    while (word.size() > 1 && width > room) {
        width -= Advance(word.back().code, word.back().bold, style.pixelSize);
        word.pop_back();
    }
    word.push_back(mark);
    return word;
}

// The answer for letters outside ASCII depends on the C locale in force.
bool IsLetter(char32_t c) { return std::iswalpha(static_cast<wint_t>(c)) != 0; }

// Where a word of letters too long for its line may break with a hyphen: in its middle, or
// earlier if the first half and the "-" do not fit, three letters at least on each side. The word
// starts at start; end is where it stopped fitting. Nothing when it cannot.
std::optional<std::size_t> HyphenBreak(const std::vector<StyledChar>& paragraph, std::size_t start, std::size_t end,
                                       const TextStyle& style)
{
    constexpr std::size_t MinLetters = 3;
    std::size_t wordEnd = start;
    // Looks at the whole word up to the next space, beyond end too. A digit or punctuation mark
    // anywhere in it rules out a hyphen.
    while (wordEnd < paragraph.size() && paragraph[wordEnd].code != U' ') {
        if (!IsLetter(paragraph[wordEnd].code))
            return std::nullopt;
        ++wordEnd;
    }
    if (wordEnd - start < 2 * MinLetters)
        return std::nullopt;
    // The hyphen's width is counted from the start, so the comparisons below are for the finished
    // line.
    int width = Advance(U'-', paragraph[start].bold, style.pixelSize);
    for (std::size_t k = start; k < end; ++k)
        width += Advance(paragraph[k].code, paragraph[k].bold, style.pixelSize);
    // The middle is rounded up, 5 of 9 letters, but lies no later than end, as the letters after
    // it did not fit.
    std::size_t at = std::min(end, start + (wordEnd - start + 1) / 2);
    for (std::size_t k = end; k > at; --k)
        width -= Advance(paragraph[k - 1].code, paragraph[k - 1].bold, style.pixelSize);
    // Twelve letters of 10 pixels with a hyphen of 6 and a limit of 50: five letters fit alone,
    // but 56 is too wide with the hyphen, so the break moves to four letters and 46.
    while (at > start + MinLetters && width > style.maxWidth) {
        --at;
        width -= Advance(paragraph[at].code, paragraph[at].bold, style.pixelSize);
    }
    // Catches an end that came before the third letter as well as three letters that are still too
    // wide. The right side needs no check: six letters or more, split at the middle or earlier,
    // leave three.
    if (at < start + MinLetters || width > style.maxWidth)
        return std::nullopt;
    return at;
}

// Splits one paragraph into lines no wider than maxWidth where it can.
std::vector<std::vector<StyledChar>> Wrap(const std::vector<StyledChar>& paragraph, const TextStyle& style)
{
    std::vector<std::vector<StyledChar>> lines;
    if (style.maxWidth <= 0) {
        lines.push_back(paragraph);
        return lines;
    }
    std::size_t start = 0;
    while (start < paragraph.size()) {
        int width = 0;
        std::size_t lastBreak = start; // a line may end before this index
        std::size_t i = start;
        for (; i < paragraph.size(); ++i) {
            const char32_t c = paragraph[i].code;
            // A break is possible before a space and on either side of an ideograph. The first
            // character is no candidate, so lastBreak equal to start means that none was found.
            if (i > start && (c == U' ' || IsIdeograph(c) || IsIdeograph(paragraph[i - 1].code)))
                lastBreak = i;
            width += Advance(c, paragraph[i].bold, style.pixelSize);
            // A space may hang over the edge, since it does not show there. Requiring i > start
            // puts at least one character on each line, without which a very narrow limit would
            // loop forever.
            if (width > style.maxWidth && i > start && c != U' ')
                break;
        }
        if (i == paragraph.size()) {
            lines.emplace_back(paragraph.begin() + start, paragraph.end());
            break;
        }
        // A word too long for the line is handled in order of preference: a hyphen, then an
        // ellipsis, then a plain cut at the edge.
        const bool wordTooLong = lastBreak == start;
        const std::optional<std::size_t> hyphen =
            wordTooLong && style.hyphenate ? HyphenBreak(paragraph, start, i, style) : std::nullopt;
        if (hyphen) {
            lines.emplace_back(paragraph.begin() + start, paragraph.begin() + *hyphen);
            // Doubles the last letter and turns the copy into the hyphen, which so gets its colour
            // and weight. HyphenBreak leaves at least three letters here, so back() is valid.
            lines.back().push_back(lines.back().back());
            lines.back().back().code = U'-';
            start = *hyphen;
        } else if (wordTooLong && style.ellipsis) {
            // width already includes the character that did not fit, so it is taken off again.
            const int before = width - Advance(paragraph[i].code, paragraph[i].bold, style.pixelSize);
            lines.push_back(Shortened({paragraph.begin() + start, paragraph.begin() + i}, before, style));
            while (i < paragraph.size() && paragraph[i].code != U' ')
                ++i; // the rest of the word goes
            start = i;
        } else {
            const std::size_t end = wordTooLong ? i : lastBreak; // a word longer than the line is cut
            lines.emplace_back(paragraph.begin() + start, paragraph.begin() + end);
            start = end;
        }
        // Spaces at a break belong to neither line. Those at the start of the paragraph are kept,
        // as this runs after a line has been made.
        while (start < paragraph.size() && paragraph[start].code == U' ')
            ++start;
    }
    return lines;
}

// Visual order of a line with right-to-left letters, Arabic letters in their joined forms.
std::vector<StyledChar> ToVisualOrder(const std::vector<StyledChar>& line)
{
    if (std::none_of(line.begin(), line.end(), [](const StyledChar& c) { return IsRightToLeft(c.code); }))
        return line;
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    std::vector<FriBidiChar> logical(line.size());
    for (std::size_t i = 0; i < line.size(); ++i)
        logical[i] = line[i].code;
    std::vector<FriBidiChar> visual(line.size());
    std::vector<FriBidiStrIndex> visualToLogical(line.size());
    // Leaves the base direction to the line's first strongly directed character. Each wrapped line
    // is judged by itself.
    FriBidiParType base = FRIBIDI_PAR_ON;
    // If FriBidi fails, the line is still shown, in reading order.
    if (!fribidi_log2vis(logical.data(), length, &base, visual.data(), nullptr, visualToLogical.data(), nullptr))
        return line;
    std::vector<StyledChar> out(line.size());
    for (std::size_t v = 0; v < line.size(); ++v) {
        // The style comes from the letter's place in the text, the code from FriBidi's output,
        // which holds the joined form or the mirrored bracket.
        out[v] = line[visualToLogical[v]];
        out[v].code = visual[v];
    }
    // Joined forms of a ligature leave zero-width marks behind; they have no glyph to draw.
    std::erase_if(out, [](const StyledChar& c) { return c.code == 0xFEFF || c.code == 0x200D || c.code == 0x200C; });
    return out;
}

TextRasterizer::Line Shape(const std::vector<StyledChar>& logicalLine, const TextStyle& style)
{
    std::vector<StyledChar> chars = ToVisualOrder(logicalLine);
    while (!chars.empty() && chars.back().code == U' ')
        chars.pop_back();
    TextRasterizer::Line line;
    FontSet& fonts = FontSet::Instance();
    bool afterTab = false;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // A tab and the spaces after it are one gap up to the next stop.
        if (chars[i].code == U'\t' || (afterTab && chars[i].code == U' ')) {
            // Kept until a character is actually added to a run, so a tab at the end of a line
            // adds no width.
            afterTab = true;
            continue;
        }
        TTF_Font* font = fonts.For(chars[i].code, chars[i].bold, style.pixelSize);
        // Spaces join the run before them rather than switching face.
        if (chars[i].code == U' ' && !line.runs.empty())
            font = line.runs.back().font;
        if (!font)
            continue;
        // A run is drawn in one call with one font and one colour, so a change of either starts a
        // new one. So does a tab, because the gap is applied to the run after it.
        if (afterTab || line.runs.empty() || line.runs.back().font != font ||
            !(line.runs.back().color == chars[i].color))
            line.runs.push_back({font, {}, chars[i].color, 0, afterTab});
        afterTab = false;
        Utf8::Append(line.runs.back().utf8, chars[i].code);
    }
    // Tabs line up what follows them in a column, as in a perk's value and its increment.
    const int tabStop = std::max(1, style.tabStop > 0 ? style.tabStop : 4 * style.pixelSize);
    int x = 0;
    for (TextRasterizer::Run& run : line.runs) {
        // Moves on to the next stop even from exactly on one: with stops of 80, x = 30 goes to 80
        // and x = 80 to 160.
        if (run.afterTab)
            x = (x / tabStop + 1) * tabStop;
        run.x = x;
        int w = 0;
        // Measured as a whole, with any kerning, so the next run starts where this one really
        // ends.
        TTF_SizeUTF8(run.font, run.utf8.c_str(), &w, nullptr);
        x += w;
    }
    line.width = x;
    return line;
}

// Keeps the stronger of two pixels, so neighbouring runs never erase each other's edges.
void Merge(SDL_Surface* target, SDL_Surface* run, int dx, int dy)
{
    // Brings both surfaces to the same format, with alpha in the top byte, where the comparison
    // below reads it.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src)
        return;
    for (int y = 0; y < src->h; ++y) {
        // Pixels that fall outside the target are skipped, here by row and below by column.
        const int ty = y + dy;
        if (ty < 0 || ty >= target->h)
            continue;
        const Uint32* s = SurfaceRow(src, y);
        Uint32* t = SurfaceRow(target, ty);
        for (int x = 0; x < src->w; ++x) {
            const int tx = x + dx;
            if (tx >= 0 && tx < target->w && (s[x] >> 24) > (t[tx] >> 24))
                t[tx] = s[x];
        }
    }
    SDL_FreeSurface(src);
}

// The top row of a run's glyphs from the box's top: faces differ in ascent, and the runs of a
// line share the primary face's baseline.
int RunTop(const TextRasterizer::Layout& layout, std::size_t line, TTF_Font* font)
{
    return int(line) * layout.lineHeight + layout.ascent - TTF_FontAscent(font);
}

}

TextRasterizer::Layout TextRasterizer::LayOut(const TextStyle& style, std::string_view text)
{
    Layout layout;
    TTF_Font* primary = FontSet::Instance().Primary(style.bold, style.pixelSize);
    if (!primary)
        return layout;
    // At least one pixel, so that a small spacing factor cannot make the lines' height zero or
    // negative.
    layout.lineHeight = std::max(1, int(std::lround(TTF_FontLineSkip(primary) * style.lineSpacing)));
    layout.ascent = TTF_FontAscent(primary);
    const std::vector<StyledChar> chars = RichText::Parse(text, style.color, style.bold, style.richText);
    std::vector<StyledChar> paragraph;
    auto endParagraph = [&] {
        for (const auto& logical : Wrap(paragraph, style))
            layout.lines.push_back(Shape(logical, style));
        if (paragraph.empty())
            layout.lines.push_back({});
        paragraph.clear();
    };
    for (const StyledChar& c : chars) {
        // A carriage return is dropped, so "\r\n" ends one paragraph, not two.
        if (c.code == U'\n')
            endParagraph();
        else if (c.code != U'\r')
            paragraph.push_back(c);
    }
    // The last paragraph has no newline to end it.
    endParagraph();
    layout.height = layout.lineHeight * int(layout.lines.size());
    // The ink range starts from the box and can only grow, for fallback faces taller than the
    // primary one. The box's height stays as it is, so such a glyph does not shift the layout
    // around it.
    layout.inkBottom = layout.height;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        layout.width = std::max(layout.width, layout.lines[i].width);
        for (const Run& run : layout.lines[i].runs) {
            const int top = RunTop(layout, i, run.font);
            layout.inkTop = std::min(layout.inkTop, top);
            layout.inkBottom = std::max(layout.inkBottom, top + TTF_FontHeight(run.font));
        }
    }
    return layout;
}

// Runs the complete layout, wrapping included, but draws no glyphs. The height is that of the
// lines, without ink that sticks out.
glm::ivec2 TextRasterizer::Measure(const TextStyle& style, std::string_view text)
{
    const Layout layout = LayOut(style, text);
    return {layout.width, layout.height};
}

int TextRasterizer::PrefixWidth(const TextStyle& style, std::string_view text, std::size_t bytes)
{
    // Markup is off so that bytes counts the text as it is written, tags included, and the limit
    // is off so that the prefix does not wrap. A count beyond the end means the whole text.
    TextStyle plain = style;
    plain.richText = false;
    plain.maxWidth = 0;
    return Measure(plain, text.substr(0, std::min(bytes, text.size()))).x;
}

TextRasterizer::Raster TextRasterizer::Render(const TextStyle& style, std::string_view text)
{
    const Layout layout = LayOut(style, text);
    if (layout.width <= 0 || layout.height <= 0)
        return {};
    // As high as the ink, not the box, so that tall glyphs are not cut at the top or bottom.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.inkBottom - layout.inkTop, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        return {};
    SDL_FillRect(surface, nullptr, 0);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        // Lines are aligned within the widest one, not within maxWidth: in a layout of 100, a line
        // of 60 starts at 20 when centred and at 40 on the right.
        const int offset = style.align == TextStyle::Align::Left     ? 0
                           : style.align == TextStyle::Align::Center ? (layout.width - line.width) / 2
                                                                     : layout.width - line.width;
        for (const Run& run : line.runs) {
            // Clamped before scaling, because 1.2 would give 306 and wrap round to 50 in a byte.
            const SDL_Color color{Uint8(std::lround(std::clamp(run.color.r, 0.0f, 1.0f) * 255)),
                                  Uint8(std::lround(std::clamp(run.color.g, 0.0f, 1.0f) * 255)),
                                  Uint8(std::lround(std::clamp(run.color.b, 0.0f, 1.0f) * 255)),
                                  Uint8(std::lround(std::clamp(run.color.a, 0.0f, 1.0f) * 255))};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(run.font, run.utf8.c_str(), color);
            // A run that cannot be drawn is left out and the rest of the text still appears.
            if (!glyphs)
                continue;
            // RunTop counts from the box's top and can be negative; taking off inkTop turns it
            // into a row of the surface.
            Merge(surface, glyphs, offset + run.x, RunTop(layout, i, run.font) - layout.inkTop);
            SDL_FreeSurface(glyphs);
        }
    }
    // The surface is not freed here but passed on in the result. The second value is the row where
    // the box starts: with an inkTop of -4, four rows down.
    return {surface, -layout.inkTop, layout.height};
}
