#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// The faces text is drawn with, opened once per pixel size and kept for the run. The list of
// faces is data/fonts/fonts.txt; a face that cannot be opened is logged once and text falls back
// to the others (no face at all: text is not drawn).
class FontSet {
public:
    enum class Face { Regular, Bold, Fallback };

    static FontSet& Instance();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // nullptr when the face is unavailable.
    TTF_Font* Get(Face face, int pixelSize);
    // The face that has a glyph for c: the preferred one, else regular, else the fallback, else
    // the preferred one anyway (it draws its missing-glyph box).
    TTF_Font* For(char32_t c, bool bold, int pixelSize);
    bool Available();

private:
    FontSet();
    void LoadList(const std::filesystem::path& list);

    std::array<std::filesystem::path, 3> paths;
    std::array<bool, 3> failed{};
    std::map<std::pair<int, int>, TTF_Font*> open;
    bool ttfReady = false;
};
