#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// The faces text is drawn with, opened per pixel size: the main face and the fallbacks that supply
// the glyphs it lacks, as data/fonts/fonts.txt lists them. A face that cannot be opened is logged
// once and skipped (with none at all, no text is drawn).
// Text that grows or shrinks in an animation asks for every size on its way, and each open size
// holds its own glyph and shaping caches, so only the sizes used last stay open: a font pointer is
// good until MaxOpen other sizes have been asked for (one text uses at most one per face and weight).
class FontSet {
public:
    static FontSet& Instance();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // The main face (else the first face that opens), in bold or regular.
    TTF_Font* Primary(bool bold, int pixelSize);
    // The first face with a glyph for c; the primary one when none has it (it draws a box).
    TTF_Font* For(char32_t c, bool bold, int pixelSize);

    static constexpr std::size_t MaxOpen = 48;
    std::size_t OpenCount() const { return open.size(); }

private:
    struct Face {
        std::filesystem::path regular;
        std::filesystem::path bold; // empty: thicken the regular file
        bool failed = false;
    };

    FontSet();
    void LoadList(const std::filesystem::path& list);
    TTF_Font* Open(std::size_t face, bool bold, int pixelSize);
    void CloseLeastRecentlyUsed();

    struct OpenFont {
        TTF_Font* font;
        std::uint64_t lastUse;
    };

    std::vector<Face> faces; // the main face first
    std::map<std::tuple<std::size_t, bool, int>, OpenFont> open;
    std::uint64_t uses = 0;
    bool ttfReady = false;
};
