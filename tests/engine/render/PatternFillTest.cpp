#include "engine/render/PatternFill.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr std::array<FillPattern, 5> AllPatterns = {FillPattern::Stripes, FillPattern::Dots, FillPattern::CrossHatch,
                                                    FillPattern::Waves, FillPattern::Checks};

bool InPatternTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) {
        return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool InAnyTriangle(const std::vector<glm::vec2>& triangles, glm::vec2 p)
{
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3)
        if (InPatternTriangle(p, triangles[t], triangles[t + 1], triangles[t + 2]))
            return true;
    return false;
}

// A concave shape (an L), cut in triangles as a polygon renderer cuts it, in pixels.
const std::vector<glm::vec2> LShape = {{10, 10}, {130, 10}, {130, 50}, {10, 10}, {130, 50}, {10, 50},
                                       {10, 50}, {50, 50},  {50, 130}, {10, 50}, {50, 130}, {10, 130}};

}

// What is cut for a polygon is what a painted picture shows: the same marks, kept inside the
// shape, none of them missing where two of its triangles meet.
TEST(PatternFill, TrianglesCutForAShapeCoverExactlyThePointsThePatternCovers)
{
    constexpr float Period = 17.0f;
    const glm::vec2 origin{3.5f, -6.0f};
    for (FillPattern pattern : AllPatterns) {
        std::vector<glm::vec2> cut;
        PatternFill::Cut(pattern, Period, origin, LShape, cut);
        ASSERT_EQ(cut.size() % 3, 0u);
        int wrong = 0, checked = 0, covered = 0;
        for (float y = 0.25f; y < 140.0f; y += 1.0f)
            for (float x = 0.25f; x < 140.0f; x += 1.0f) {
                const glm::vec2 p{x, y};
                const bool inShape = InAnyTriangle(LShape, p);
                const bool marked = InAnyTriangle(cut, p);
                if (!inShape) {
                    EXPECT_FALSE(marked) << static_cast<int>(pattern) << " spills out at " << x << "," << y;
                    continue;
                }
                ++checked;
                covered += marked;
                // Only points a hair off an edge may land on the other side.
                wrong += marked != PatternFill::Covers(pattern, p, Period, origin);
            }
        EXPECT_LT(wrong, checked / 500) << static_cast<int>(pattern);
        // Enough to be seen, and never so much that the fill's own colour is not the commonest.
        EXPECT_GT(covered, checked * 15 / 100) << static_cast<int>(pattern);
        EXPECT_LT(covered, checked * 45 / 100) << static_cast<int>(pattern);
    }
}

// Each pattern must read as itself: any two differ over a good share of the surface.
TEST(PatternFill, NoTwoPatternsLookAlike)
{
    for (std::size_t i = 0; i < AllPatterns.size(); ++i)
        for (std::size_t j = i + 1; j < AllPatterns.size(); ++j) {
            int differ = 0, total = 0;
            for (float y = 0.5f; y < 100.0f; y += 1.0f)
                for (float x = 0.5f; x < 100.0f; x += 1.0f, ++total)
                    differ += PatternFill::Covers(AllPatterns[i], {x, y}, 20.0f) !=
                              PatternFill::Covers(AllPatterns[j], {x, y}, 20.0f);
            EXPECT_GT(differ, total / 5) << static_cast<int>(AllPatterns[i]) << " and "
                                         << static_cast<int>(AllPatterns[j]);
        }
    std::vector<glm::vec2> cut;
    PatternFill::Cut(FillPattern::None, 20.0f, {0, 0}, LShape, cut);
    EXPECT_TRUE(cut.empty());
}
