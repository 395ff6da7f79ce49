#pragma once
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>
#include <vector>

// A filled polygon (a territory) in the object's local space, in color, with an outline.
class PolygonRenderer : public Renderer {
public:
    std::vector<glm::vec2> points; // local, either winding
    Color outlineColor = Color(1, 1, 1, 0.85f);
    float outlineWidth = 0.05f; // world units; 0 draws no outline

    void Draw(Painter& painter, const Camera& camera) const override;

protected:
    void AddShape(LookHash& hash) const override;

private:
    mutable std::vector<glm::vec2> triangulatedPoints;
    mutable std::vector<int> triangles;
};
