/*
 * Draws the country flags as 96 x 64 sprites and hands them out by Country value. The first call
 * of Of makes the whole list through MakeFlag, whose callback runs Paint and then RoundCorners;
 * the rounding must come last because it clears and darkens pixels already painted. Within a
 * design the shapes are layered, a later one covering an earlier one, so the order of the calls is
 * part of the picture.
 */
#include "pvp/CountryFlags.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Of casts 0 to 18 to Country, so the enum's values must run from 0 without gaps. A new country
// needs a case in Paint and a higher count here; without the count it would get the flag of value
// 0.
constexpr int CountryCount = 19;
constexpr int W = 96;
constexpr int H = 64;
constexpr float Pi = 3.14159265f;

const Color White = Color::White();
const Color Red = Color::Rgb(214, 40, 40);
const Color Blue = Color::Rgb(0, 56, 168);
const Color Navy = Color::Rgb(20, 36, 110);
const Color Green = Color::Rgb(0, 140, 69);
const Color Yellow = Color::Rgb(255, 206, 0);
const Color Black = Color::Rgb(20, 20, 20);

using Painter = SpritePainter;

void Box(Painter& p, float x0, float y0, float x1, float y1, const Color& c)
{
    p.Fill({x0, y0}, {x1, y1}, c, [](glm::vec2) { return true; });
}

// Each share is a fraction of the height and the bands stack from y = 0, so the shares should add
// up to 1; a smaller sum leaves the rest unpainted. Shares 0.25, 0.5, 0.25 give bands 0-16, 16-48
// and 48-64.
void HorizontalBands(Painter& p, std::initializer_list<std::pair<float, Color>> bands)
{
    float y = 0;
    for (const auto& [share, colour] : bands) {
        Box(p, 0, y, W, y + share * H, colour);
        y += share * H;
    }
}

// The same stacking along the width: shares 0.4 and 0.6 meet at x = 38.4.
void VerticalBands(Painter& p, std::initializer_list<std::pair<float, Color>> bands)
{
    float x = 0;
    for (const auto& [share, colour] : bands) {
        Box(p, x, 0, x + share * W, H, colour);
        x += share * W;
    }
}

// Ten corners, 36 degrees apart, alternate between the outer radius and 0.4 of it, which gives
// five points. With turn 0 the first point lies straight above the centre, towards smaller y; turn
// is in radians.
std::vector<glm::vec2> Star(glm::vec2 c, float outer, float turn = 0)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : outer * 0.4f;
        const float a = -Pi / 2 + turn + i * Pi / 5;
        points.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return points;
}

// The crosses of the British flag inside a box (also the Australian canton).
void UnionCrosses(Painter& p, float w, float h)
{
    // The box starts at the origin, and the field goes down first. The red diagonals are narrower
    // than the white ones and leave white edges; the upright cross follows so that it covers the
    // diagonals where they meet, again white before the narrower red.
    Box(p, 0, 0, w, h, Navy);
    p.Line({0, 0}, {w, h}, h * 0.2f, White);
    p.Line({w, 0}, {0, h}, h * 0.2f, White);
    p.Line({0, 0}, {w, h}, h * 0.07f, Red);
    p.Line({w, 0}, {0, h}, h * 0.07f, Red);
    Box(p, w * 0.42f, 0, w * 0.58f, h, White);
    Box(p, 0, h * 0.36f, w, h * 0.64f, White);
    Box(p, w * 0.45f, 0, w * 0.55f, h, Red);
    Box(p, 0, h * 0.41f, w, h * 0.59f, Red);
}

void Paint(Painter& p, Country country)
{
    switch (country) {
    case Country::Britain:
        UnionCrosses(p, W, H);
        break;
    case Country::Ukraine:
        HorizontalBands(p, {{0.5f, Color::Rgb(0, 87, 183)}, {0.5f, Yellow}});
        break;
    case Country::India:
        HorizontalBands(p, {{1 / 3.f, Color::Rgb(255, 153, 51)}, {1 / 3.f, White}, {1 / 3.f, Color::Rgb(19, 136, 8)}});
        p.Ring({W / 2.f, H / 2.f}, 9, 7, Navy);
        p.Circle({W / 2.f, H / 2.f}, 2, Navy);
        break;
    case Country::Japan:
        Box(p, 0, 0, W, H, White);
        p.Circle({W / 2.f, H / 2.f}, 18, Color::Rgb(188, 0, 45));
        break;
    case Country::Mexico:
        VerticalBands(p, {{1 / 3.f, Color::Rgb(0, 104, 71)}, {1 / 3.f, White}, {1 / 3.f, Color::Rgb(206, 17, 38)}});
        p.Ring({W / 2.f, H / 2.f}, 10, 7, Color::Rgb(120, 80, 30));
        p.Circle({W / 2.f, H / 2.f - 1}, 5, Color::Rgb(150, 100, 40));
        break;
    case Country::Portugal:
        VerticalBands(p, {{0.4f, Color::Rgb(0, 102, 0)}, {0.6f, Color::Rgb(255, 0, 0)}});
        p.Circle({W * 0.4f, H / 2.f}, 13, Yellow);
        // The shield is centred on the seam of the two bands; the red shape is inset by 2 on each
        // side, which leaves a white border.
        p.RoundedRect({W * 0.4f - 7, H / 2.f - 8}, {W * 0.4f + 7, H / 2.f + 9}, 5, White);
        p.RoundedRect({W * 0.4f - 5, H / 2.f - 6}, {W * 0.4f + 5, H / 2.f + 7}, 4, Red);
        break;
    case Country::Poland:
        HorizontalBands(p, {{0.5f, White}, {0.5f, Color::Rgb(220, 20, 60)}});
        break;
    case Country::Italy:
        VerticalBands(p, {{1 / 3.f, Color::Rgb(0, 146, 70)}, {1 / 3.f, White}, {1 / 3.f, Color::Rgb(206, 43, 55)}});
        break;
    case Country::China:
        Box(p, 0, 0, W, H, Color::Rgb(222, 41, 16));
        p.Polygon(Star({18, 17}, 10), Yellow);
        for (const glm::vec2 c : {glm::vec2(33, 7), glm::vec2(39, 14), glm::vec2(39, 23), glm::vec2(33, 30)})
            p.Polygon(Star(c, 3.5f, 0.5f), Yellow);
        break;
    case Country::Brazil:
        Box(p, 0, 0, W, H, Color::Rgb(0, 151, 57));
        p.Polygon({{W / 2.f, 6}, {W - 8.f, H / 2.f}, {W / 2.f, H - 6.f}, {8, H / 2.f}}, Color::Rgb(254, 221, 0));
        p.Circle({W / 2.f, H / 2.f}, 14, Color::Rgb(0, 39, 118));
        p.Line({W / 2.f - 13, H / 2.f - 3}, {W / 2.f + 13, H / 2.f + 3}, 3, White);
        break;
    case Country::Turkey:
        Box(p, 0, 0, W, H, Color::Rgb(227, 10, 23));
        p.Circle({36, H / 2.f}, 16, White);
        // The crescent is what this second disc leaves of the white one. White spans x 20 to 52
        // and this one 27 to 53, so 7 pixels remain on the left and the right side is open. Its
        // colour must equal the field's.
        p.Circle({40, H / 2.f}, 13, Color::Rgb(227, 10, 23));
        p.Polygon(Star({58, H / 2.f}, 8, Pi / 10), White);
        break;
    case Country::Germany:
        HorizontalBands(p, {{1 / 3.f, Black}, {1 / 3.f, Color::Rgb(221, 0, 0)}, {1 / 3.f, Color::Rgb(255, 206, 0)}});
        break;
    case Country::Korea:
        Box(p, 0, 0, W, H, White);
        p.Circle({W / 2.f, H / 2.f}, 16, Color::Rgb(0, 71, 160));
        // Recolours the upper half of the blue disc: the rectangle ends just below the centre
        // line, and the test keeps only points within 16 of the centre.
        p.Fill({W / 2.f - 16, H / 2.f - 16}, {W / 2.f + 17, H / 2.f + 1}, Color::Rgb(205, 46, 58),
               [](glm::vec2 q) { return glm::length(q - glm::vec2(W / 2.f, H / 2.f)) < 16; });
        for (const auto& [a, b] : {std::pair{glm::vec2(12, 10), glm::vec2(24, 20)},
                                   {glm::vec2(72, 44), glm::vec2(84, 54)},
                                   {glm::vec2(72, 20), glm::vec2(84, 10)},
                                   {glm::vec2(12, 54), glm::vec2(24, 44)}})
            p.Line(a, b, 4, Black);
        break;
    case Country::SouthAfrica:
        HorizontalBands(p, {{0.5f, Color::Rgb(222, 56, 49)}, {0.5f, Color::Rgb(0, 35, 149)}});
        // White lies under a narrower green shape, so it stays visible as an edge: the arm is 24
        // to 40 in white and 28 to 36 in green, 4 pixels on either side. Yellow under black works
        // the same way at the left.
        p.Polygon({{0, 0}, {12, 0}, {44, 24}, {W, 24}, {W, 40}, {44, 40}, {12, H}, {0, H}}, White);
        p.Polygon({{0, 6}, {38, 28}, {W, 28}, {W, 36}, {38, 36}, {0, H - 6.f}}, Color::Rgb(0, 122, 77));
        p.Polygon({{0, 14}, {26, 32}, {0, H - 14.f}}, Yellow);
        p.Polygon({{0, 18}, {21, 32}, {0, H - 18.f}}, Black);
        break;
    case Country::France:
        VerticalBands(p, {{1 / 3.f, Color::Rgb(0, 85, 164)}, {1 / 3.f, White}, {1 / 3.f, Color::Rgb(239, 65, 53)}});
        break;
    case Country::USA:
        for (int stripe = 0; stripe < 13; ++stripe)
            Box(p, 0, stripe * H / 13.f, W, (stripe + 1) * H / 13.f, stripe % 2 == 0 ? Color::Rgb(178, 34, 52) : White);
        // The canton is 7 stripes high, so its lower edge falls exactly on a stripe boundary; it
        // is painted after the stripes to cover them.
        Box(p, 0, 0, W * 0.42f, H * 7 / 13.f, Color::Rgb(60, 59, 110));
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column)
                p.Circle({5.f + column * 7.5f + (row % 2) * 3.5f, 5.f + row * 7.5f}, 1.6f, White);
        break;
    case Country::Australia:
        Box(p, 0, 0, W, H, Navy);
        // Half the width and height keep the crosses in the quarter at the origin; they must
        // follow the navy field, which would otherwise cover them.
        UnionCrosses(p, W / 2.f, H / 2.f);
        p.Polygon(Star({24, 48}, 8), White);
        for (const glm::vec2 c : {glm::vec2(72, 14), glm::vec2(62, 30), glm::vec2(82, 28), glm::vec2(72, 52)})
            p.Polygon(Star(c, 4.5f), White);
        break;
    case Country::Canada:
        VerticalBands(p, {{0.25f, Red}, {0.5f, White}, {0.25f, Red}});
        p.Polygon(Star({W / 2.f, H / 2.f - 2}, 15), Red);
        Box(p, W / 2.f - 1.5f, H / 2.f + 6, W / 2.f + 1.5f, H / 2.f + 16, Red);
        break;
    case Country::Spain:
        HorizontalBands(p, {{0.25f, Color::Rgb(198, 11, 30)}, {0.5f, Yellow}, {0.25f, Color::Rgb(198, 11, 30)}});
        p.RoundedRect({22, 24}, {34, 40}, 4, Color::Rgb(198, 11, 30));
        break;
    }
}

// Keeps the flag's corners round like the rest of the look, with a faint rim so that white
// fields stand out on white cards.
void RoundCorners(Bitmap& bitmap, int radius)
{
    constexpr int rim = 2;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // How far the pixel lies beyond the centre of the nearest corner arc along this axis,
            // 0 between the arcs. With radius 6 and width 96, x = 0 gives 6, x = 50 gives 0 and x
            // = 95 gives 6.
            const int dx = std::max({radius - x, x - (bitmap.width() - 1 - radius), 0});
            const int dy = std::max({radius - y, y - (bitmap.height() - 1 - radius), 0});
            // Measured from a circle smaller by the rim: above 0 lies the rim, above 2 the pixel
            // is cut off. Pixel (0, 0) gives 8.49 - 4 = 4.49 and is cleared; (2, 2) gives 5.66 - 4
            // = 1.66 and is darkened.
            const float outside = std::sqrt(static_cast<float>(dx * dx + dy * dy)) - (radius - rim);
            const int edge = std::min({x, y, bitmap.width() - 1 - x, bitmap.height() - 1 - y});
            // Tested before the rim, since the cut-off corner pixels also lie near an edge and
            // would otherwise be darkened instead of cleared.
            if (outside > rim)
                bitmap.At(x, y) = 0;
            else if (outside > 0 || edge < rim)
                bitmap.Blend(x, y, Color(0, 0, 0, 1), 0.22f);
        }
}

Sprite MakeFlag(Country country)
{
    // The country is captured by value, so the callback does not depend on this call's parameter.
    return Sprite("Flag" + std::string(NameOf(country)), W, H, [country](Bitmap& bitmap) {
        SpritePainter painter(bitmap);
        Paint(painter, country);
        RoundCorners(bitmap, 6);
    });
}

}

namespace CountryFlags {

const Sprite& Of(Country country)
{
    // Made together once, so scenes built on several threads share them safely.
    static const std::vector<Sprite> flags = [] {
        std::vector<Sprite> all;
        all.reserve(CountryCount);
        for (int i = 0; i < CountryCount; ++i)
            all.push_back(MakeFlag(static_cast<Country>(i)));
        return all;
    }();
    const int index = static_cast<int>(country);
    // A value outside the list, such as -1 or 19, falls back to the first flag, so at() does not
    // throw here.
    return flags.at(index >= 0 && index < CountryCount ? index : 0);
}

}
