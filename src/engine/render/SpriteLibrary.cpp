#include "engine/render/SpriteLibrary.h"

#include "engine/render/SpritePainter.h"

#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr float Pi = 3.14159265f;
const Color White = Color::White();

std::vector<glm::vec2> StarPoints(glm::vec2 c, float outer, float inner)
{
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -Pi / 2 + i * Pi / 5;
        points.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
    }
    return points;
}

Sprite Make(const char* name, int w, int h, float ppu, int border, std::function<void(SpritePainter&)> paint)
{
    return Sprite(
        name, w, h,
        [paint = std::move(paint)](Bitmap& bitmap) {
            SpritePainter painter(bitmap);
            paint(painter);
        },
        ppu, border);
}

Sprite MakeSquare()
{
    return Make("Square", 8, 8, 8, 0, [](SpritePainter& p) {
        p.Fill({0, 0}, {8, 8}, White, [](glm::vec2) { return true; });
    });
}

Sprite MakeCircle()
{
    return Make("Circle", 256, 256, 256, 0, [](SpritePainter& p) { p.Circle({128, 128}, 127, White); });
}

Sprite MakeRing()
{
    return Make("Ring", 256, 256, 256, 0, [](SpritePainter& p) { p.Ring({128, 128}, 127, 104, White); });
}

Sprite MakeRoundedRect()
{
    return Make("RoundedRect", 96, 96, 100, 32, [](SpritePainter& p) { p.RoundedRect({0, 0}, {96, 96}, 32, White); });
}

Sprite MakeTriangle()
{
    return Make("Triangle", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Polygon({{64, 4}, {124, 124}, {4, 124}}, White);
    });
}

Sprite MakeFlag()
{
    return Make("Flag", 128, 96, 128, 0, [](SpritePainter& p) {
        p.Polygon({{0, 4}, {88, 10}, {128, 8}, {104, 46}, {128, 86}, {86, 82}, {0, 88}}, White);
    });
}

Sprite MakeTower()
{
    const Color stone = Color::Rgb(236, 238, 244);
    const Color shade = Color::Rgb(190, 196, 210);
    const Color dark = Color::Rgb(92, 100, 122);
    return Make("Tower", 128, 160, 128, 0, [=](SpritePainter& p) {
        p.RoundedRect({24, 44}, {104, 156}, 6, dark);
        p.RoundedRect({28, 48}, {100, 152}, 4, stone);
        p.Fill({72, 48}, {100, 152}, shade, [](glm::vec2) { return true; });
        for (int i = 0; i < 4; ++i) {
            const float x = 20.0f + i * 24.0f;
            p.RoundedRect({x, 22}, {x + 16, 50}, 3, dark);
            p.RoundedRect({x + 3, 25}, {x + 13, 50}, 2, i == 3 ? shade : stone);
        }
        p.RoundedRect({18, 44}, {110, 56}, 3, dark);
        p.RoundedRect({21, 46}, {107, 54}, 2, stone);
        p.RoundedRect({50, 110}, {78, 152}, 12, dark);
        p.RoundedRect({58, 70}, {70, 88}, 5, dark);
    });
}

Sprite MakeGlow()
{
    return Sprite(
        "Glow", 128, 128,
        [](Bitmap& bitmap) {
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    const float d = std::hypot(x + 0.5f - 64.0f, y + 0.5f - 64.0f) / 64.0f;
                    const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
                    bitmap.At(x, y) = Color(1, 1, 1, a).ToRgba8();
                }
        },
        128);
}

Sprite MakeCheck()
{
    return Make("Check", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Line({24, 68}, {52, 96}, 22, White);
        p.Line({52, 96}, {104, 36}, 22, White);
    });
}

Sprite MakeCross()
{
    return Make("Cross", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Line({30, 30}, {98, 98}, 22, White);
        p.Line({98, 30}, {30, 98}, 22, White);
    });
}

Sprite MakeChevron()
{
    return Make("Chevron", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Line({44, 24}, {88, 64}, 24, White);
        p.Line({88, 64}, {44, 104}, 24, White);
    });
}

Sprite MakeStar()
{
    return Make("Star", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Polygon(StarPoints({64, 68}, 62, 28), Color::Rgb(232, 150, 0));
        p.Polygon(StarPoints({64, 68}, 52, 23), Color::Rgb(255, 208, 52));
        p.Polygon({{64, 26}, {74, 54}, {64, 62}}, Color::Rgb(255, 236, 150));
    });
}

Sprite MakeCoin()
{
    return Make("Coin", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Circle({64, 66}, 60, Color::Rgb(214, 132, 0));
        p.Circle({64, 62}, 60, Color::Rgb(255, 196, 40));
        p.Ring({64, 62}, 46, 40, Color::Rgb(226, 150, 10));
        p.Polygon(StarPoints({64, 63}, 28, 12), Color::Rgb(226, 150, 10));
        p.Fill({16, 10}, {112, 110}, Color(1, 1, 1, 0.35f),
               [](glm::vec2 q) { return (q.x - 44) * (q.x - 44) + (q.y - 36) * (q.y - 36) < 14 * 14; });
    });
}

Sprite MakeCrystal()
{
    return Make("Crystal", 128, 128, 128, 0, [](SpritePainter& p) {
        const std::vector<glm::vec2> outline{{36, 14}, {92, 14}, {122, 48}, {64, 122}, {6, 48}};
        p.Polygon(outline, Color::Rgb(112, 36, 196));
        p.Polygon({{40, 20}, {88, 20}, {113, 48}, {64, 112}, {15, 48}}, Color::Rgb(178, 92, 255));
        p.Polygon({{40, 20}, {88, 20}, {98, 48}, {30, 48}}, Color::Rgb(214, 160, 255));
        p.Polygon({{30, 48}, {98, 48}, {64, 112}}, Color::Rgb(150, 64, 236));
        p.Polygon({{40, 20}, {56, 20}, {44, 48}, {30, 48}}, Color::Rgb(240, 214, 255));
    });
}

Sprite MakeLock()
{
    return Make("Lock", 128, 128, 128, 0, [](SpritePainter& p) {
        const Color metal = Color::Rgb(120, 128, 146);
        p.Ring({64, 52}, 34, 22, metal);
        p.Fill({30, 52}, {98, 70}, metal, [](glm::vec2 q) { return q.x < 42 || q.x > 86; });
        p.RoundedRect({18, 56}, {110, 122}, 14, Color::Rgb(200, 130, 0));
        p.RoundedRect({18, 52}, {110, 116}, 14, Color::Rgb(255, 186, 40));
        p.Circle({64, 78}, 10, Color::Rgb(110, 60, 0));
        p.Polygon({{58, 80}, {70, 80}, {73, 102}, {55, 102}}, Color::Rgb(110, 60, 0));
    });
}

Sprite MakeChest()
{
    return Make("Chest", 128, 128, 128, 0, [](SpritePainter& p) {
        const Color wood = Color::Rgb(168, 92, 36);
        const Color woodDark = Color::Rgb(116, 58, 20);
        const Color gold = Color::Rgb(255, 196, 40);
        p.RoundedRect({10, 58}, {118, 122}, 10, woodDark);
        p.RoundedRect({10, 54}, {118, 116}, 10, wood);
        p.RoundedRect({14, 14}, {114, 60}, 22, woodDark);
        p.RoundedRect({14, 12}, {114, 54}, 22, Color::Rgb(196, 112, 44));
        p.Fill({10, 50}, {118, 62}, gold, [](glm::vec2) { return true; });
        p.Fill({26, 12}, {38, 116}, Color::Rgb(226, 150, 10), [](glm::vec2) { return true; });
        p.Fill({90, 12}, {102, 116}, Color::Rgb(226, 150, 10), [](glm::vec2) { return true; });
        p.RoundedRect({52, 44}, {76, 76}, 5, gold);
        p.Circle({64, 58}, 5, woodDark);
        p.Fill({18, 18}, {60, 26}, Color(1, 1, 1, 0.3f), [](glm::vec2) { return true; });
    });
}

struct Entry {
    const char* name;
    const Sprite& (*get)();
};

const std::array<Entry, 16> Entries{{
    {"Square", SpriteLibrary::Square},
    {"Circle", SpriteLibrary::Circle},
    {"Ring", SpriteLibrary::Ring},
    {"RoundedRect", SpriteLibrary::RoundedRect},
    {"Triangle", SpriteLibrary::Triangle},
    {"Flag", SpriteLibrary::Flag},
    {"Tower", SpriteLibrary::Tower},
    {"Glow", SpriteLibrary::Glow},
    {"Check", SpriteLibrary::Check},
    {"Cross", SpriteLibrary::Cross},
    {"Chevron", SpriteLibrary::Chevron},
    {"Star", SpriteLibrary::Star},
    {"Coin", SpriteLibrary::Coin},
    {"Crystal", SpriteLibrary::Crystal},
    {"Lock", SpriteLibrary::Lock},
    {"Chest", SpriteLibrary::Chest},
}};

}

#define TERRITORIES_SPRITE(Name)                                                                                       \
    const Sprite& SpriteLibrary::Name()                                                                                \
    {                                                                                                                  \
        static const Sprite sprite = Make##Name();                                                                     \
        return sprite;                                                                                                 \
    }
TERRITORIES_SPRITE(Square)
TERRITORIES_SPRITE(Circle)
TERRITORIES_SPRITE(Ring)
TERRITORIES_SPRITE(RoundedRect)
TERRITORIES_SPRITE(Triangle)
TERRITORIES_SPRITE(Flag)
TERRITORIES_SPRITE(Tower)
TERRITORIES_SPRITE(Glow)
TERRITORIES_SPRITE(Check)
TERRITORIES_SPRITE(Cross)
TERRITORIES_SPRITE(Chevron)
TERRITORIES_SPRITE(Star)
TERRITORIES_SPRITE(Coin)
TERRITORIES_SPRITE(Crystal)
TERRITORIES_SPRITE(Lock)
TERRITORIES_SPRITE(Chest)
#undef TERRITORIES_SPRITE

const Sprite* SpriteLibrary::Find(std::string_view name)
{
    for (const Entry& e : Entries)
        if (name == e.name)
            return &e.get();
    return nullptr;
}
