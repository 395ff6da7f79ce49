/*
 * Reads the list of faces and hands out SDL_ttf fonts by face, weight and pixel size. Primary and
 * For walk the faces in list order and go through Open, which serves from the cache, opens a
 * missing size and evicts the least recently used one when the cache is full. The fonts stay owned
 * by this object, so callers must not close them.
 */
#include "engine/render/FontSet.h"

#include "engine/core/GameDataFolder.h"
#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <fstream>

namespace {
std::string Trim(const std::string& s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}
}

FontSet& FontSet::Instance()
{
    static FontSet fonts;
    return fonts;
}

FontSet::FontSet()
{
    LoadList(GameDataFolder::Path() / "fonts" / "fonts.txt");
    if (faces.empty() || faces.front().regular.empty()) {
        Log::Warning("[Text] no face list in data/fonts/fonts.txt: using the system's DejaVu Sans");
        faces.insert(faces.begin(), Face{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    }
    ttfReady = TTF_WasInit() || TTF_Init() == 0;
    if (!ttfReady)
        Log::Error(std::string("[Text] SDL_ttf could not start: ") + TTF_GetError());
}

FontSet::~FontSet()
{
    // Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
    for (auto& [key, entry] : open)
        TTF_CloseFont(entry.font);
    if (ttfReady)
        TTF_Quit();
}

void FontSet::LoadList(const std::filesystem::path& list)
{
    std::ifstream in(list);
    std::string line;
    // The main face gets its slot before any line is read, so front() is valid even when the file
    // is missing.
    faces.push_back({});
    while (std::getline(in, line)) {
        line = Trim(line);
        const auto eq = line.find('=');
        if (line.empty() || line.front() == '#' || eq == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, eq));
        std::filesystem::path value = Trim(line.substr(eq + 1));
        // Relative paths count from the list's own folder, not from the working directory.
        if (value.is_relative())
            value = list.parent_path() / value;
        // "fallback-bold" applies to the latest "fallback", so it has to come after it; the two
        // main keys may stand anywhere.
        if (key == "regular")
            faces.front().regular = value;
        else if (key == "bold")
            faces.front().bold = value;
        else if (key == "fallback")
            faces.push_back({value, {}});
        else if (key == "fallback-bold" && faces.size() > 1)
            faces.back().bold = value;
        else
            Log::Warning("[Text] fonts.txt: unknown key '" + key + "'");
    }
}

TTF_Font* FontSet::Open(std::size_t index, bool bold, int pixelSize)
{
    Face& face = faces[index];
    if (!ttfReady || face.failed || pixelSize <= 0)
        return nullptr;
    const auto key = std::make_tuple(index, bold, pixelSize);
    if (auto it = open.find(key); it != open.end()) {
        // A rising counter serves as the clock, so every hit makes this size the most recent.
        it->second.lastUse = ++uses;
        return it->second.font;
    }
    const bool boldFile = bold && !face.bold.empty();
    const std::filesystem::path& path = boldFile ? face.bold : face.regular;
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
    if (!font) {
        // One failure rules out the whole face, in both weights and at every size, which also
        // keeps the error from being logged again.
        face.failed = true;
        Log::Error("[Text] cannot open the face '" + path.string() + "': " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Without a bold file the regular one is emboldened by SDL_ttf. The style is set on this font
    // object only, which the key keeps apart from the regular weight.
    if (bold && !boldFile)
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Evicting before the insert keeps the new font from being chosen and the map at MaxOpen
    // entries at most.
    if (open.size() >= MaxOpen)
        CloseLeastRecentlyUsed();
    open[key] = {font, ++uses};
    return font;
}

void FontSet::CloseLeastRecentlyUsed()
{
    // Needs a non-empty map, which the size check in Open ensures.
    const auto oldest = std::min_element(
        open.begin(), open.end(), [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
    TTF_CloseFont(oldest->second.font);
    open.erase(oldest);
}

TTF_Font* FontSet::Primary(bool bold, int pixelSize)
{
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (TTF_Font* font = Open(i, bold, pixelSize))
            return font;
    return nullptr;
}

TTF_Font* FontSet::For(char32_t c, bool bold, int pixelSize)
{
    // Each face tried on the way is opened at this size and takes a cache place, even when it
    // lacks the glyph.
    for (std::size_t i = 0; i < faces.size(); ++i)
        if (TTF_Font* font = Open(i, bold, pixelSize); font && TTF_GlyphIsProvided32(font, c))
            return font;
    return Primary(bold, pixelSize);
}
