/*
 * Paints one shield sprite per league and hands them out by league. The first call to Of builds
 * all thirteen through MakeBadge, whose callback runs PaintBadge on the sprite's bitmap. Later
 * calls only index the finished vector, so a returned reference stays valid until static objects
 * are destroyed.
 */
#include "pvp/LeagueBadges.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpritePainter.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int Size = 128;
constexpr int LeagueCount = 13;
constexpr float Pi = 3.14159265f;

struct Metal {
    Color dark;
    Color light;
};

// Bronze, silver, gold, diamond and the Grand Master's purple.
const std::array<Metal, 5> Metals = {{
    {Color::Rgb(120, 62, 26), Color::Rgb(214, 134, 72)},
    {Color::Rgb(96, 104, 120), Color::Rgb(206, 214, 228)},
    {Color::Rgb(176, 118, 0), Color::Rgb(255, 206, 60)},
    {Color::Rgb(0, 120, 170), Color::Rgb(110, 220, 255)},
    {Color::Rgb(90, 30, 150), Color::Rgb(196, 120, 255)},
}};

// Six corners in bitmap pixels. A larger inset pulls the outline inwards, but the lower side
// corners stay at y 66 and the tip rises 1.4 times as fast: inset 16 gives l 30, r 98, t 26 and b
// 97.6.
std::vector<glm::vec2> Shield(float inset)
{
    const float l = 14 + inset, r = Size - 14 - inset, t = 10 + inset, b = Size - 8 - inset * 1.4f;
    return {{l, t + 10}, {Size / 2.f, t}, {r, t + 10}, {r, 66}, {Size / 2.f, b}, {l, 66}};
}

std::vector<glm::vec2> Star(glm::vec2 c, float outer)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : outer * 0.45f;
        // Starting at -Pi / 2 puts the first outer point straight up.
        const float a = -Pi / 2 + i * Pi / 5;
        points.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * radius);
    }
    return points;
}

void PaintBadge(Bitmap& bitmap, int leagueID)
{
    // Ids 1 to 3 give tier 0 and id 13 gives 4, the last metal; the min keeps larger ids inside
    // the array.
    const int tier = (leagueID - 1) / 3;
    const Metal& metal = Metals[std::min(tier, 4)];
    SpritePainter p(bitmap);
    p.Polygon(Shield(0), metal.dark);
    p.Polygon(Shield(7), metal.light);
    p.Polygon(Shield(16), metal.dark);
    const Color mark = Color::Rgb(255, 244, 200);
    if (leagueID == static_cast<int>(PVPLeague::GrandMaster)) {
        p.Polygon({{34, 76}, {34, 40}, {50, 56}, {64, 34}, {78, 56}, {94, 40}, {94, 76}}, Color::Rgb(255, 206, 60));
        p.Circle({64, 34}, 6, Color::Rgb(255, 206, 60));
    } else {
        // Step 3 of a tier is its lowest: one star, two at step 2, three at step 1.
        const int stars = 1 + (leagueID - 1) % 3;
        for (int i = 0; i < stars; ++i) {
            // Centres the group on x 64 with 22 between stars: two stand at 53 and 75, three at
            // 42, 64 and 86.
            const float x = Size / 2.f + (i - (stars - 1) / 2.f) * 22;
            p.Polygon(Star({x, 58}, 11), mark);
        }
    }
}

Sprite MakeBadge(int leagueID)
{
    return Sprite("League" + std::to_string(leagueID), Size, Size,
                  [leagueID](Bitmap& bitmap) { PaintBadge(bitmap, leagueID); });
}

}

namespace LeagueBadges {

const Sprite& Of(PVPLeague league)
{
    static const std::vector<Sprite> badges = [] {
        std::vector<Sprite> all;
        all.reserve(LeagueCount);
        for (int id = 1; id <= LeagueCount; ++id)
            all.push_back(MakeBadge(id));
        return all;
    }();
    const int id = static_cast<int>(league);
    // An id outside 1 to 13, NONE included, gets the Bronze3 badge instead of making at() throw.
    return badges.at(id >= 1 && id <= LeagueCount ? id - 1 : 0);
}

}
