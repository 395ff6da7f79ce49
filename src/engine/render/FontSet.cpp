#include "engine/render/FontSet.h"

#include "engine/core/Log.h"

#include <SDL2/SDL_ttf.h>

#include <fstream>

namespace {
const char* FaceName(int face) { return face == 0 ? "regular" : face == 1 ? "bold" : "fallback"; }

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
    paths = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
             "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
    LoadList(std::filesystem::path(TERRITORIES_DATA_DIR) / "fonts" / "fonts.txt");
    ttfReady = TTF_WasInit() || TTF_Init() == 0;
    if (!ttfReady)
        Log::Error(std::string("[Text] SDL_ttf could not start: ") + TTF_GetError());
}

FontSet::~FontSet()
{
    for (auto& [key, font] : open)
        TTF_CloseFont(font);
    if (ttfReady)
        TTF_Quit();
}

void FontSet::LoadList(const std::filesystem::path& list)
{
    std::ifstream in(list);
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        const auto eq = line.find('=');
        if (line.empty() || line.front() == '#' || eq == std::string::npos)
            continue;
        const std::string key = Trim(line.substr(0, eq));
        std::filesystem::path value = Trim(line.substr(eq + 1));
        if (value.is_relative())
            value = list.parent_path() / value;
        for (int face = 0; face < 3; ++face)
            if (key == FaceName(face))
                paths[face] = value;
    }
}

bool FontSet::Available() { return Get(Face::Regular, 16) || Get(Face::Fallback, 16); }

TTF_Font* FontSet::Get(Face face, int pixelSize)
{
    const int index = static_cast<int>(face);
    if (!ttfReady || failed[index])
        return nullptr;
    const auto key = std::make_pair(index, pixelSize);
    if (auto it = open.find(key); it != open.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(paths[index].string().c_str(), pixelSize);
    if (!font) {
        failed[index] = true;
        Log::Error("[Text] cannot open the " + std::string(FaceName(index)) + " face '" + paths[index].string() +
                   "': " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open[key] = font;
    return font;
}

TTF_Font* FontSet::For(char32_t c, bool bold, int pixelSize)
{
    TTF_Font* preferred = Get(bold ? Face::Bold : Face::Regular, pixelSize);
    if (preferred && TTF_GlyphIsProvided32(preferred, c))
        return preferred;
    TTF_Font* regular = Get(Face::Regular, pixelSize);
    if (regular && TTF_GlyphIsProvided32(regular, c))
        return regular;
    TTF_Font* fallback = Get(Face::Fallback, pixelSize);
    if (fallback && TTF_GlyphIsProvided32(fallback, c))
        return fallback;
    return preferred ? preferred : regular ? regular : fallback;
}
