#pragma once
#include "engine/render/FillPattern.h"

#include <glm/vec2.hpp>
#include <span>
#include <vector>

// Where a pattern lies, in one repeat of `period` units laid from `origin`: as a per-point test
// for painted pictures, and as triangles cut to a shape for filled polygons. Both give the same
// marks, and none of them covers half of the shape, so its own colour still shows most.
class PatternFill {
public:
    static bool Covers(FillPattern pattern, glm::vec2 point, float period, glm::vec2 origin = {0, 0});

    // The parts of `triangles` (three points each) the pattern covers, three points each,
    // appended to `out`.
    static void Cut(FillPattern pattern, float period, glm::vec2 origin, std::span<const glm::vec2> triangles,
                    std::vector<glm::vec2>& out);
};
