/*
 * Adds six sine waves of random height and phase to a unit circle, sampled at evenly spaced
 * angles, then divides by the largest radius and stretches the result to the recipe's ellipse.
 */
#include "Coastline.h"

#include "engine/core/Random.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int CoastPoints = 96;
constexpr int FirstWave = 2; // one wave round the coast would only shift the blob
constexpr int LastWave = 7;

} // namespace

std::vector<glm::vec2> Coastline::Generate(const ContinentRecipe& recipe, Random& random)
{
    struct Wave {
        float amplitude;
        float phase;
    };
    std::vector<Wave> waves;
    // Higher waves are flatter: with Roughness 0.25, wave 4 gets an amplitude between 0.05 and
    // 0.125.
    for (int k = FirstWave; k <= LastWave; ++k)
        waves.push_back({recipe.Roughness * random.Range(0.4f, 1.0f) / std::sqrt(static_cast<float>(k)),
                         random.Range(0.0f, glm::two_pi<float>())});

    std::vector<float> reach(CoastPoints);
    for (int i = 0; i < CoastPoints; ++i) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / CoastPoints;
        float r = 1.0f;
        // Whole numbers of waves make the curve meet itself after a full turn.
        for (std::size_t w = 0; w < waves.size(); ++w)
            r += waves[w].amplitude * std::sin(static_cast<float>(FirstWave + w) * angle + waves[w].phase);
        // Keeps deep troughs from reaching the centre or passing through it.
        reach[static_cast<std::size_t>(i)] = std::max(r, 0.35f);
    }
    float widest = *std::max_element(reach.begin(), reach.end());

    std::vector<glm::vec2> outline;
    for (int i = 0; i < CoastPoints; ++i) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / CoastPoints;
        float r = reach[static_cast<std::size_t>(i)] / widest;
        outline.push_back(recipe.Center + recipe.Radii * r * glm::vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}
