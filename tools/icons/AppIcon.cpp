/*
 * Paints the icon from shapes laid out in 128-unit design coordinates, which one scale factor
 * turns into pixels, so the same numbers serve each size. The order of the calls is the layering:
 * the dark tile first, then the territories, their borders, the flag and last the tower, each
 * covering what lies beneath. The territories are filled by a test on single points, built from
 * the two Inside helpers.
 */
#include "AppIcon.h"

#include "engine/render/SpritePainter.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <vector>

namespace {

Color Of(const glm::vec4& colour) { return Color(colour.r, colour.g, colour.b, colour.a); }

// Even-odd rule: each edge crossed on the way from p towards larger x flips the answer. Comparing
// both ends with the same strict > skips horizontal edges, so the division never meets a zero
// height, and counts a corner shared by two edges correctly.
bool InsidePolygon(const std::vector<glm::vec2>& polygon, glm::vec2 p)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const glm::vec2 a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool InsideRoundedSquare(glm::vec2 p, float min, float max, float radius)
{
    // The nearest point of the square shrunk by the radius. With 10, 118 and 20 that square spans
    // 30 to 98: (10, 64) is exactly 20 away and inside, (10, 10) is about 28.3 away and cut off.
    const glm::vec2 corner = glm::clamp(p, glm::vec2(min + radius), glm::vec2(max - radius));
    return glm::distance(p, corner) <= radius;
}

}

Bitmap AppIcon::Paint(int size, const PaletteData& palette)
{
    Bitmap icon(size, size);
    SpritePainter painter(icon);
    // The design is drawn on a 128-unit square.
    const float s = size / 128.0f;
    auto at = [s](glm::vec2 design) { return design * s; };
    const Color outline = Color::Rgb(248, 250, 255);
    const Color stone = Color::Rgb(236, 238, 244);
    const Color dark = Color::Rgb(52, 58, 76);
    const ColorSettings& player = palette.Colors.at(0);
    const ColorSettings& enemy = palette.Colors.at(1);
    // The first two colours must exist, while the fifth is optional.
    const ColorSettings& other = palette.Colors.size() > 4 ? palette.Colors.at(4) : palette.ColorDefault;

    painter.RoundedRect(at({4, 4}), at({124, 124}), 26 * s, dark);
    // Three territories meet at one point, each cut to the tile's rounded face.
    const glm::vec2 top{74, 4}, left{4, 72}, right{124, 78}, meet{60, 62};
    const struct {
        std::vector<glm::vec2> outline;
        Color colour;
    } territories[] = {
        {{{4, 4}, top, meet, left}, Of(enemy.colorAreaFull)},
        {{top, {124, 4}, right, meet}, Of(other.colorAreaFull)},
        {{left, meet, right, {124, 124}, {4, 124}}, Of(player.colorAreaFull)},
    };
    for (const auto& territory : territories)
        painter.Fill({0, 0}, {float(size), float(size)}, territory.colour, [&](glm::vec2 p) {
            // The fill works in pixels, so the point goes back to design units before it meets the
            // outlines.
            const glm::vec2 design = p / s;
            return InsideRoundedSquare(design, 10, 118, 20) && InsidePolygon(territory.outline, design);
        });
    // At least one pixel wide: at size 16 the scaled width would be only 0.375.
    const float line = std::max(1.0f, 3 * s);
    // The borders stop where the borders meet the tile's face, as the territories do.
    for (glm::vec2 end : {top, left, right}) {
        // The share of the way from the meeting point to the end at which the border reaches the
        // face. For top it is (10.5 - 62) / (4 - 62), about 0.89, which stops the line at y 10.5.
        const float face = end.y < 8 ? (10.5f - meet.y) / (end.y - meet.y)
                                     : (end.x < 8 ? 10.5f - meet.x : 117.5f - meet.x) / (end.x - meet.x);
        painter.Line(at(meet), at(meet + (end - meet) * face), line, outline);
    }

    // The player's tower and its flag, as on an area of the map.
    painter.Line(at({66, 18}), at({66, 56}), std::max(1.0f, 4 * s), dark);
    std::vector<glm::vec2> flag{{68, 18}, {98, 22}, {89, 31}, {98, 41}, {68, 38}};
    std::transform(flag.begin(), flag.end(), flag.begin(), at);
    painter.Polygon(flag, Of(player.colorBuilding));
    painter.RoundedRect(at({42, 58}), at({90, 112}), 5 * s, dark);
    painter.RoundedRect(at({46, 62}), at({86, 108}), 3 * s, stone);
    for (int i = 0; i < 3; ++i) {
        const float x = 40.0f + i * 20.0f;
        // The battlements reach down to 64, past the tower's top edge at 58, so their stone runs
        // into the wall's without a dark seam.
        painter.RoundedRect(at({x, 50}), at({x + 12, 64}), 2 * s, dark);
        painter.RoundedRect(at({x + 2, 52}), at({x + 10, 64}), 1.5f * s, stone);
    }
    painter.RoundedRect(at({58, 88}), at({74, 108}), 7 * s, dark);
    return icon;
}
