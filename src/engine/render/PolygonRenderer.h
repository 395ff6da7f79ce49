#pragma once
#include "engine/render/FillPattern.h"
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>
#include <vector>

// A filled polygon (a territory) in the object's local space, in color, with an outline, and
// optionally a pattern over the fill. The pattern keeps its size on screen, so it reads the same
// however far the camera is, and lies still while the camera only moves.
class PolygonRenderer : public Renderer {
public:
    std::vector<glm::vec2> points; // local, either winding
    Color outlineColor = Color(1, 1, 1, 0.85f);
    float outlineWidth = 0.05f; // world units; 0 draws no outline
    FillPattern pattern = FillPattern::None;
    Color patternColor = Color::Black();
    float patternPeriod = 1.0f / 48.0f; // one repeat of the pattern, as a share of the view's height

    void Draw(Painter& painter, const Camera& camera) const override;

protected:
    void AddShape(LookHash& hash) const override;

private:
    mutable std::vector<glm::vec2> triangulatedPoints;
    mutable std::vector<int> triangles;
    mutable std::vector<glm::vec2> patternPoints;
};
