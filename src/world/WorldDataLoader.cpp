/*
 * Builds one WorldData from an index file and the files it names, or throws without returning
 * anything. Load reads the index to its end and checks that it is complete before it opens the
 * palette or a map. The palette is loaded first because the style of each map is looked up in it.
 * Of puts a cache in front of Load, with the World holding the result.
 */
#include "world/WorldDataLoader.h"

#include "engine/core/GameDataFolder.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"

#include "common/GameSettings.h"
#include "world/MapFileParser.h"
#include "world/PaletteFileParser.h"
#include "world/WorldDataError.h"
#include "world/WorldTextReader.h"

#include <fstream>

namespace {

// The parser gets the path along with the stream so that it can name the file in its errors. The
// stream closes on return, so a result must not refer to it.
template <typename Parse>
auto ReadFile(const std::filesystem::path& file, Parse parse)
{
    std::ifstream in(file);
    if (!in)
        throw WorldDataError(file.string() + ": cannot be opened");
    return parse(in, file.string());
}

// The index only names files beside it, so a data folder cannot point the game elsewhere.
std::filesystem::path FileInFolder(const WorldTextReader& reader, const std::filesystem::path& folder)
{
    // The count includes the keyword, so exactly one name may follow; a name with a space in it
    // splits into two tokens and fails here.
    reader.ExpectTokens(2, 2);
    const std::string& name = reader.Token(1);
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        reader.Fail("'" + name + "' is not a plain file name");
    return folder / name;
}

// Needs the map and the palette both loaded, so it runs from Load; LoadMap called on its own does
// not check the style.
void CheckStyle(const MapData& map, const PaletteData& palette, const std::filesystem::path& file)
{
    if (!palette.FindStyle(map.Style))
        throw WorldDataError(file.string() + ": style " + map.Style + " is not in the palette");
}

} // namespace

const WorldData& WorldDataLoader::Of(World& world)
{
    if (const WorldData* loaded = world.Service<WorldData>())
        return *loaded;
    const Settings* settings = world.Service<Settings>();
    const std::filesystem::path folder = settings
                                             ? std::filesystem::path(settings->String(GameSettings::WorldDataFolder))
                                             : GameDataFolder::Path() / "world";
    // If Load throws, no service is set and the next call starts again from the index.
    return world.SetService(std::make_unique<WorldData>(Load(folder)));
}

WorldData WorldDataLoader::Load(const std::filesystem::path& folder)
{
    std::filesystem::path indexFile = folder / "world.txt";
    std::ifstream in(indexFile);
    if (!in)
        throw WorldDataError(indexFile.string() + ": cannot be opened");
    WorldTextReader reader(in, indexFile.string());
    std::optional<std::filesystem::path> paletteFile;
    std::optional<std::filesystem::path> pvpFile;
    std::vector<std::filesystem::path> campaignFiles;
    while (reader.NextLine()) {
        const std::string& keyword = reader.Keyword();
        if (keyword == "campaign") {
            campaignFiles.push_back(FileInFolder(reader, folder));
        } else if (keyword == "palette" || keyword == "pvp") {
            // One reference serves both keywords that may appear once. The slot is tested before
            // it is filled, so a repeated line fails instead of replacing the first.
            std::optional<std::filesystem::path>& slot = keyword == "palette" ? paletteFile : pvpFile;
            if (slot)
                reader.Fail("a second '" + keyword + "' line");
            slot = FileInFolder(reader, folder);
        } else {
            reader.Fail("unknown keyword '" + keyword + "'");
        }
    }
    if (!paletteFile || !pvpFile || campaignFiles.empty())
        reader.FailAt(1, "the index needs a 'palette', a 'pvp' and at least one 'campaign' line");

    WorldData world;
    world.Palette = LoadPalette(*paletteFile);
    for (const std::filesystem::path& file : campaignFiles) {
        world.Maps.push_back(LoadMap(file));
        CheckStyle(world.Maps.back(), world.Palette, file);
    }
    world.MapPVP = LoadMap(*pvpFile);
    CheckStyle(world.MapPVP, world.Palette, *pvpFile);
    return world;
}

MapData WorldDataLoader::LoadMap(const std::filesystem::path& file) { return ReadFile(file, MapFileParser::Parse); }

PaletteData WorldDataLoader::LoadPalette(const std::filesystem::path& file)
{
    return ReadFile(file, PaletteFileParser::Parse);
}
