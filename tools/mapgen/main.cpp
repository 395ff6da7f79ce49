// mapgen: writes the campaign and PvP maps of data/world/ from the recipes and a seed.
#include "MapGenerator.h"
#include "MapRecipe.h"
#include "world/WorldDataWriter.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t DefaultSeed = 1;

struct Options {
    std::uint32_t seed = DefaultSeed;
    // TERRITORIES_DATA_DIR has to be defined by the build as a path string.
    std::filesystem::path out = std::filesystem::path(TERRITORIES_DATA_DIR) / "world";
};

const char* Usage()
{
    return "usage: mapgen [--seed N] [--out DIR]\n"
           "  Writes earth.txt, mars.txt and pvp.txt into DIR (default: the source tree's data/world).\n"
           "  The same seed always writes the same files.\n";
}

// Overwrites only the options given, so the others keep their defaults; when one is repeated, the
// last value wins. On false the reason has already been printed.
bool ParseOptions(int argc, char** argv, Options& options)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option without its value falls through to the last branch and is reported as
        // unexpected.
        bool hasValue = i + 1 < args.size();
        if (args[i] == "--seed" && hasValue) {
            const std::string& text = args[++i];
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), options.seed);
            // The whole text must be a number that fits 32 bits: "12x" stops early, while "-1" and
            // "4294967296" give an error code.
            if (ec != std::errc() || end != text.data() + text.size()) {
                std::cerr << "mapgen: '" << text << "' is not a seed\n";
                return false;
            }
        } else if (args[i] == "--out" && hasValue) {
            options.out = args[++i];
        } else {
            std::cerr << "mapgen: unexpected '" << args[i] << "'\n" << Usage();
            return false;
        }
    }
    return true;
}

void Write(const MapRecipe& recipe, const MapData& map, const Options& options)
{
    // Opening the stream empties an existing file of that name.
    std::filesystem::path file = options.out / recipe.FileName;
    std::ofstream out(file);
    out << std::fixed;
    WorldDataWriter::WriteMap(out, map,
                              "Map " + map.Name + ", written by tools/mapgen --seed " + std::to_string(options.seed) +
                                  ".\nChange the generator's recipes and run it again rather than editing this file.");
    // A stream that failed to open stays failed through the writes, so this one test covers the
    // opening too.
    if (!out)
        throw std::runtime_error(file.string() + ": cannot be written");
}

void PrintSummary(const MapData& map)
{
    std::cout << map.Name << ": " << map.Levels.size() << " levels\n";
    for (std::size_t i = 0; i < map.Levels.size(); ++i) {
        const LevelData& level = map.Levels[i];
        int enemies = 0;
        // Groups from 2 up are enemies; each comparison adds 0 or 1.
        for (const AreaData& area : level.Areas)
            enemies += area.GroupID >= 2;
        std::cout << "  level " << i << ": " << level.Areas.size() << " areas, " << enemies
                  << " enemy areas, view size " << level.CameraForLevel.Size << '\n';
    }
}

} // namespace

// Exits with 2 for bad arguments, 1 when generating or writing fails, and 0 on success.
int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return 2;
    try {
        std::filesystem::create_directories(options.out);
        // Each map is written before the next is generated, so a failure on Mars leaves the new
        // earth.txt in place and pvp.txt untouched.
        for (const MapRecipe& recipe : {MapRecipe::Earth(), MapRecipe::Mars(), MapRecipe::PVP()}) {
            MapData map = MapGenerator::Generate(recipe, options.seed);
            Write(recipe, map, options);
            PrintSummary(map);
        }
    } catch (const std::exception& error) {
        std::cerr << "mapgen: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
