#pragma once
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

// Paints anti-aliased shapes into a bitmap (4 x 4 samples a pixel): the procedural sprites.
// Coordinates are bitmap pixels, y down.
class SpritePainter {
public:
    explicit SpritePainter(Bitmap& target) : target(target) { }

    // A sprite that paint draws when it is first drawn.
    static Sprite Painted(std::string name, int width, int height, float pixelsPerUnit, int border,
                          std::function<void(SpritePainter&)> paint);

    using Inside = std::function<bool(glm::vec2)>;
    // Fills every pixel of the box [min, max) by the share of its samples that are inside.
    void Fill(glm::vec2 min, glm::vec2 max, const Color& color, const Inside& inside);

    void Circle(glm::vec2 center, float radius, const Color& color);
    void Ring(glm::vec2 center, float outer, float inner, const Color& color);
    void RoundedRect(glm::vec2 min, glm::vec2 max, float radius, const Color& color);
    void Polygon(const std::vector<glm::vec2>& points, const Color& color);
    // Five points around the centre, the first straight up.
    void Star(glm::vec2 center, float outer, float inner, const Color& color);
    // A straight stroke with round ends.
    void Line(glm::vec2 from, glm::vec2 to, float width, const Color& color);

private:
    Bitmap& target;
};
