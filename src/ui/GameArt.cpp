/*
 * Paints the game's pictures in code, one Make function for each, and hands them out through
 * accessors that keep the finished sprite. Shapes are laid down back to front in pixel coordinates
 * with y growing downwards, so the order of the calls decides what covers what. Outlines come from
 * a darker shape painted first and a slightly smaller one over it.
 */
#include "ui/GameArt.h"

#include "engine/render/SpritePainter.h"

#include <vector>

namespace {

Sprite MakeFlag()
{
    return SpritePainter::Painted("Flag", 128, 96, 128, 0,
                                  [](SpritePainter& p) { p.Polygon(GameArt::FlagOutline(), Color::White()); });
}

Sprite MakeTower()
{
    const Color stone = Color::Rgb(236, 238, 244);
    const Color shade = Color::Rgb(190, 196, 210);
    const Color dark = Color::Rgb(92, 100, 122);
    return SpritePainter::Painted("Tower", 128, 160, 128, 0, [=](SpritePainter& p) {
        p.RoundedRect({24, 44}, {104, 156}, 6, dark);
        p.RoundedRect({28, 48}, {100, 152}, 4, stone);
        // The test accepts every point, so this fills a plain rectangle: the tower's right side in
        // shadow.
        p.Fill({72, 48}, {100, 152}, shade, [](glm::vec2) { return true; });
        // Battlements start at x = 20, 44, 68 and 92, each 16 wide with gaps of 8. The last one
        // takes the shade to match the wall's dark side.
        for (int i = 0; i < 4; ++i) {
            const float x = 20.0f + i * 24.0f;
            p.RoundedRect({x, 22}, {x + 16, 50}, 3, dark);
            p.RoundedRect({x + 3, 25}, {x + 13, 50}, 2, i == 3 ? shade : stone);
        }
        // Painted after the battlements so that this ledge, from y = 44 to 56, hides their feet,
        // which end at 50.
        p.RoundedRect({18, 44}, {110, 56}, 3, dark);
        p.RoundedRect({21, 46}, {107, 54}, 2, stone);
        p.RoundedRect({50, 110}, {78, 152}, 12, dark);
        p.RoundedRect({58, 70}, {70, 88}, 5, dark);
    });
}

Sprite MakeCoin()
{
    return SpritePainter::Painted("Coin", 128, 128, 128, 0, [](SpritePainter& p) {
        // The darker disc sits 4 pixels lower than the bright one, so a crescent of it stays
        // visible below as the coin's edge.
        p.Circle({64, 66}, 60, Color::Rgb(214, 132, 0));
        p.Circle({64, 62}, 60, Color::Rgb(255, 196, 40));
        p.Ring({64, 62}, 46, 40, Color::Rgb(226, 150, 10));
        p.Star({64, 63}, 28, 12, Color::Rgb(226, 150, 10));
        // A translucent highlight: the test keeps the points within 14 pixels of (44, 36),
        // comparing squares to spare a root.
        p.Fill({16, 10}, {112, 110}, Color(1, 1, 1, 0.35f),
               [](glm::vec2 q) { return (q.x - 44) * (q.x - 44) + (q.y - 36) * (q.y - 36) < 14 * 14; });
    });
}

Sprite MakeCrystal()
{
    return SpritePainter::Painted("Crystal", 128, 128, 128, 0, [](SpritePainter& p) {
        const std::vector<glm::vec2> outline{{36, 14}, {92, 14}, {122, 48}, {64, 122}, {6, 48}};
        p.Polygon(outline, Color::Rgb(112, 36, 196));
        p.Polygon({{40, 20}, {88, 20}, {113, 48}, {64, 112}, {15, 48}}, Color::Rgb(178, 92, 255));
        // The facets meet along y = 48, from x = 30 to 98; move those corners together or a gap
        // opens between them.
        p.Polygon({{40, 20}, {88, 20}, {98, 48}, {30, 48}}, Color::Rgb(214, 160, 255));
        p.Polygon({{30, 48}, {98, 48}, {64, 112}}, Color::Rgb(150, 64, 236));
        p.Polygon({{40, 20}, {56, 20}, {44, 48}, {30, 48}}, Color::Rgb(240, 214, 255));
    });
}

Sprite MakeLock()
{
    return SpritePainter::Painted("Lock", 128, 128, 128, 0, [](SpritePainter& p) {
        const Color metal = Color::Rgb(120, 128, 146);
        p.Ring({64, 52}, 34, 22, metal);
        // Carries the shackle down as two legs. The ring reaches from 30 to 98 outside and from 42
        // to 86 inside, and the same numbers are used here, so change them together.
        p.Fill({30, 52}, {98, 70}, metal, [](glm::vec2 q) { return q.x < 42 || q.x > 86; });
        p.RoundedRect({18, 56}, {110, 122}, 14, Color::Rgb(200, 130, 0));
        p.RoundedRect({18, 52}, {110, 116}, 14, Color::Rgb(255, 186, 40));
        p.Circle({64, 78}, 10, Color::Rgb(110, 60, 0));
        p.Polygon({{58, 80}, {70, 80}, {73, 102}, {55, 102}}, Color::Rgb(110, 60, 0));
    });
}

Sprite MakeChest()
{
    return SpritePainter::Painted("Chest", 128, 128, 128, 0, [](SpritePainter& p) {
        const Color wood = Color::Rgb(168, 92, 36);
        const Color woodDark = Color::Rgb(116, 58, 20);
        const Color gold = Color::Rgb(255, 196, 40);
        p.RoundedRect({10, 58}, {118, 122}, 10, woodDark);
        p.RoundedRect({10, 54}, {118, 116}, 10, wood);
        p.RoundedRect({14, 14}, {114, 60}, 22, woodDark);
        p.RoundedRect({14, 12}, {114, 54}, 22, Color::Rgb(196, 112, 44));
        // Covers the seam at y = 54 where lid and body meet; the clasp comes later and lies on top
        // of it.
        p.Fill({10, 50}, {118, 62}, gold, [](glm::vec2) { return true; });
        // The two straps mirror each other about the middle, x = 64: 26 to 38 and 90 to 102.
        p.Fill({26, 12}, {38, 116}, Color::Rgb(226, 150, 10), [](glm::vec2) { return true; });
        p.Fill({90, 12}, {102, 116}, Color::Rgb(226, 150, 10), [](glm::vec2) { return true; });
        p.RoundedRect({52, 44}, {76, 76}, 5, gold);
        p.Circle({64, 58}, 5, woodDark);
        p.Fill({18, 18}, {60, 26}, Color(1, 1, 1, 0.3f), [](glm::vec2) { return true; });
    });
}

}

const std::vector<glm::vec2>& GameArt::FlagOutline()
{
    // The point (104, 46) is the notch between the two tips at x = 128. The group flags use this
    // outline too, so a change here reshapes both.
    static const std::vector<glm::vec2> outline = {{0, 4}, {88, 10}, {128, 8}, {104, 46}, {128, 86}, {86, 82}, {0, 88}};
    return outline;
}

// Defines one accessor. The local static paints the sprite on the first call and keeps it, so the
// returned reference stays valid between calls. A new picture needs a Make function of the same
// name, a declaration in the class and a line below.
#define TERRITORIES_ART(Name)                                                                                          \
    const Sprite& GameArt::Name()                                                                                      \
    {                                                                                                                  \
        static const Sprite sprite = Make##Name();                                                                     \
        return sprite;                                                                                                 \
    }
TERRITORIES_ART(Flag)
TERRITORIES_ART(Tower)
TERRITORIES_ART(Coin)
TERRITORIES_ART(Crystal)
TERRITORIES_ART(Lock)
TERRITORIES_ART(Chest)
#undef TERRITORIES_ART
