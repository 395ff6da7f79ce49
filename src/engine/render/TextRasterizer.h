#pragma once
#include "engine/render/TextStyle.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

// Lays text out in lines and draws it into a surface: per-glyph choice of face (so Chinese,
// Japanese and Korean names come from the fallback face), right-to-left runs reordered and
// Arabic letters joined, wrapping at spaces or between ideographs.
class TextRasterizer {
public:
    struct Run {
        TTF_Font* font;
        std::string utf8;
        Color color;
        int x;
        bool afterTab = false; // starts at the next tab stop
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0;
        int height = 0; // lineHeight per line: the box a label aligns and fits
        int lineHeight = 0;
        int ascent = 0;
        // Rows the glyphs reach above the box (0 or less) and below its top (height or more): a
        // line spacing under 1 or a taller fallback face draws outside the box, never cut by it.
        int inkTop = 0;
        int inkBottom = 0;
    };
    // The drawn text: the surface spans the ink, the box of boxHeight rows starts boxTop rows
    // below its top.
    struct Raster {
        SDL_Surface* surface = nullptr;
        int boxTop = 0;
        int boxHeight = 0;
    };

    static Layout LayOut(const TextStyle& style, std::string_view text);
    static glm::ivec2 Measure(const TextStyle& style, std::string_view text);
    // The advance of the first bytes of a one-line text, for carets.
    static int PrefixWidth(const TextStyle& style, std::string_view text, std::size_t bytes);
    // A new ARGB surface (free it with SDL_FreeSurface), or none for an empty text or no font.
    static Raster Render(const TextStyle& style, std::string_view text);
};
