#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// The faces text is drawn with, opened once per pixel size and kept for the run: the main face
// and the fallbacks that supply the glyphs it lacks, as data/fonts/fonts.txt lists them.
// A face that cannot be opened is logged once and skipped (with none at all, no text is drawn).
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

private:
    struct Face {
        std::filesystem::path regular;
        std::filesystem::path bold; // empty: thicken the regular file
        bool failed = false;
    };

    FontSet();
    void LoadList(const std::filesystem::path& list);
    TTF_Font* Open(std::size_t face, bool bold, int pixelSize);

    std::vector<Face> faces; // the main face first
    std::map<std::tuple<std::size_t, bool, int>, TTF_Font*> open;
    bool ttfReady = false;
};
