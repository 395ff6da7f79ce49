#include "MapGenerator.h"

#include "Coastline.h"
#include "LevelBuilder.h"
#include "Territories.h"
#include "engine/core/Random.h"
#include "world/PolygonMath.h"

#include <glm/common.hpp>

#include <stdexcept>

namespace {

// Each map draws from its own stream, so changing one recipe leaves the other maps alone.
std::uint32_t MapSeed(const std::string& name, std::uint32_t seed)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash ^ (seed * 2654435761u);
}

void CheckContinents(const MapRecipe& recipe, const std::vector<std::vector<glm::vec2>>& coasts)
{
    glm::vec2 half = recipe.FrameSize * 0.5f;
    for (std::size_t i = 0; i < coasts.size(); ++i) {
        PolygonMath::Bounds bounds = PolygonMath::BoundsOf(coasts[i]);
        if (bounds.Min.x < -half.x || bounds.Min.y < -half.y || bounds.Max.x > half.x || bounds.Max.y > half.y)
            throw std::runtime_error("continent " + std::to_string(i) + " leaves the map's frame");
        for (std::size_t j = i + 1; j < coasts.size(); ++j)
            if (PolygonMath::Overlap(coasts[i], coasts[j]))
                throw std::runtime_error("continents " + std::to_string(i) + " and " + std::to_string(j) + " overlap");
    }
}

} // namespace

MapData MapGenerator::Generate(const MapRecipe& recipe, std::uint32_t seed)
{
    // Random coasts do not always leave room for every level; the next draws of the same seed
    // are tried until one does, so any seed gives a map and the same seed the same one.
    std::string lastFault;
    for (std::uint32_t attempt = 0; attempt < Attempts; ++attempt) {
        try {
            return Attempt(recipe, MapSeed(recipe.Name, seed) + attempt * 0x9E3779B9u);
        } catch (const std::runtime_error& error) {
            lastFault = error.what();
        }
    }
    throw std::runtime_error("map " + recipe.Name + ": no fit in " + std::to_string(Attempts) +
                             " attempts; the last: " + lastFault);
}

MapData MapGenerator::Attempt(const MapRecipe& recipe, std::uint32_t seed)
{
    Random random(seed);
    MapData map;
    map.Name = recipe.Name;
    map.Style = recipe.Style;
    map.CameraMap = {{0.0f, 0.0f}, recipe.FrameSize.y * 0.5f};
    std::vector<std::vector<glm::vec2>> coasts;
    for (const ContinentRecipe& continent : recipe.Continents) {
        coasts.push_back(Coastline::Generate(continent, random));
        for (glm::vec2& p : coasts.back())
            p = glm::round(p * 100.0f) / 100.0f;
        map.Continents.push_back({coasts.back()});
    }
    CheckContinents(recipe, coasts);
    std::vector<Territory> territories = Territories::Build(coasts, random);
    LevelBuilder builder(territories);
    for (std::size_t i = 0; i < recipe.Levels.size(); ++i)
        map.Levels.push_back(builder.Build(recipe.Levels[i], static_cast<int>(i)));
    return map;
}
