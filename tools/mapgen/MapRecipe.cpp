#include "MapRecipe.h"

namespace {

LevelRecipe Level(glm::vec2 center, int areas, std::vector<int> enemyAreas, float waitTime, bool canAttackFirst)
{
    return {center, areas, std::move(enemyAreas), waitTime, canAttackFirst, false};
}

// A point of a continent's ellipse: u and v run from -1 to 1 across its width and height.
glm::vec2 Around(const ContinentRecipe& continent, float u, float v)
{
    return continent.Center + continent.Radii * glm::vec2{u, v};
}

MapRecipe Recipe(std::string name, std::string style, std::string fileName, glm::vec2 frameSize,
                 std::vector<ContinentRecipe> continents)
{
    MapRecipe recipe;
    recipe.Name = std::move(name);
    recipe.Style = std::move(style);
    recipe.FileName = std::move(fileName);
    recipe.FrameSize = frameSize;
    recipe.Continents = std::move(continents);
    return recipe;
}

} // namespace

// Six continents; the campaign starts with small levels in the south-west, crosses to the
// south-east and works north. The first three levels show the tutorial move.
MapRecipe MapRecipe::Earth()
{
    const ContinentRecipe northWest{{-9.0f, 22.0f}, {9.5f, 12.0f}, 0.25f};
    const ContinentRecipe northEast{{10.0f, 25.0f}, {8.0f, 9.5f}, 0.25f};
    const ContinentRecipe west{{-10.0f, -2.0f}, {8.5f, 10.5f}, 0.25f};
    const ContinentRecipe east{{9.0f, 3.0f}, {9.0f, 10.5f}, 0.25f};
    const ContinentRecipe southWest{{-9.0f, -24.0f}, {9.0f, 10.5f}, 0.25f};
    const ContinentRecipe southEast{{10.0f, -20.0f}, {8.0f, 11.0f}, 0.25f};

    MapRecipe recipe = Recipe("Earth", "Earth", "earth.txt", {40.0f, 71.11f},
                              {northWest, northEast, west, east, southWest, southEast});
    recipe.Levels = {
        Level(Around(southWest, -0.45f, -0.45f), 5, {1}, 12.0f, false),
        Level(Around(southWest, 0.45f, -0.45f), 6, {2}, 10.0f, false),
        Level(Around(southWest, -0.45f, 0.4f), 7, {1}, 9.0f, false),
        Level(Around(southWest, 0.45f, 0.4f), 8, {2}, 8.0f, false),
        Level(Around(southEast, 0.0f, -0.5f), 8, {1, 1}, 7.0f, false),
        Level(Around(southEast, 0.0f, 0.45f), 8, {1, 1}, 6.5f, false),
        Level(Around(east, -0.45f, 0.0f), 9, {2, 1}, 6.0f, false),
        Level(Around(east, 0.45f, 0.0f), 10, {2, 1}, 6.0f, true),
        Level(Around(west, -0.4f, 0.0f), 11, {1, 1, 1}, 6.0f, true),
        Level(Around(west, 0.45f, 0.0f), 12, {1, 1, 1}, 6.0f, true),
        Level(Around(northWest, -0.45f, 0.0f), 12, {2, 1, 1}, 6.5f, true),
        Level(Around(northWest, 0.45f, 0.0f), 13, {2, 1, 1}, 6.0f, true),
        Level(Around(northEast, 0.0f, 0.0f), 14, {2, 2, 1}, 6.0f, true),
    };
    for (std::size_t i = 0; i < 3; ++i)
        recipe.Levels[i].HasTutorial = true;
    return recipe;
}

// Five rounded highlands; the campaign goes on from where the earth-like map ended, with two and
// three enemy groups from the start and quicker enemies.
MapRecipe MapRecipe::Mars()
{
    const ContinentRecipe northWest{{-9.5f, 23.5f}, {12.0f, 15.0f}, 0.18f};
    const ContinentRecipe northEast{{12.2f, 20.0f}, {9.5f, 13.0f}, 0.18f};
    const ContinentRecipe southWest{{-9.0f, -18.0f}, {12.0f, 16.0f}, 0.18f};
    const ContinentRecipe southEast{{12.5f, -8.0f}, {9.0f, 13.0f}, 0.18f};
    const ContinentRecipe south{{13.0f, -30.0f}, {7.0f, 6.0f}, 0.18f};

    MapRecipe recipe =
        Recipe("Mars", "Mars", "mars.txt", {44.0f, 78.22f}, {northWest, northEast, southWest, southEast, south});
    recipe.Levels = {
        Level(Around(southWest, -0.45f, -0.5f), 8, {1, 1}, 6.0f, false),
        Level(Around(southWest, 0.45f, -0.5f), 9, {1, 1}, 5.5f, false),
        Level(Around(southWest, -0.45f, 0.45f), 9, {1, 1}, 6.0f, false),
        Level(Around(southWest, 0.45f, 0.45f), 10, {1, 1, 1}, 6.0f, false),
        Level(Around(south, 0.0f, 0.0f), 10, {1, 1, 1}, 6.5f, true),
        Level(Around(southEast, -0.45f, 0.0f), 11, {2, 1, 1}, 7.5f, true),
        Level(Around(southEast, 0.45f, 0.0f), 11, {2, 1, 1}, 6.5f, true),
        Level(Around(northEast, -0.45f, 0.0f), 12, {2, 1, 1}, 6.0f, true),
        Level(Around(northEast, 0.45f, 0.0f), 12, {2, 1, 1}, 5.5f, true),
        Level(Around(northWest, 0.45f, 0.5f), 12, {1, 1, 1}, 5.0f, true),
        Level(Around(northWest, 0.45f, -0.45f), 13, {2, 1, 1}, 5.5f, true),
        Level(Around(northWest, -0.45f, -0.45f), 13, {2, 1, 1}, 5.0f, true),
        Level(Around(northWest, -0.45f, 0.5f), 13, {2, 1, 1}, 5.5f, true),
    };
    return recipe;
}

// Four islands with two arenas side by side on each. Every arena starts the player and three enemy groups on
// one area apiece; the rest is neutral. Matches retune the enemies' pace by league.
MapRecipe MapRecipe::PVP()
{
    const ContinentRecipe northWest{{-9.0f, 16.0f}, {9.0f, 14.0f}, 0.2f};
    const ContinentRecipe northEast{{10.0f, 18.0f}, {8.0f, 13.0f}, 0.2f};
    const ContinentRecipe southWest{{-9.5f, -16.0f}, {8.5f, 14.0f}, 0.2f};
    const ContinentRecipe southEast{{10.0f, -14.0f}, {8.0f, 14.0f}, 0.2f};

    MapRecipe recipe = Recipe("PVP", "Earth", "pvp.txt", {40.0f, 71.11f}, {northWest, northEast, southWest, southEast});
    for (const ContinentRecipe* island : {&southWest, &southEast, &northWest, &northEast})
        for (float u : {-0.45f, 0.45f})
            recipe.Levels.push_back(Level(Around(*island, u, 0.0f), 12, {1, 1, 1}, 5.0f, false));
    return recipe;
}
