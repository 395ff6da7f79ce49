/*
 * Pairs a private Make function for each shape with a public accessor that caches its result. A
 * Make function paints nothing itself: it hands the Sprite a callback that draws into a bitmap
 * later. The macro at the end generates the accessors, each holding its sprite in a local static,
 * so the first call builds it and later calls return the same reference. Glow alone writes its
 * pixels directly, because its alpha is a gradient rather than the coverage of a shape.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/render/SpritePainter.h"

#include <cmath>

namespace {

const Color White = Color::White();

Sprite MakeSquare()
{
    // 8 pixels at 8 pixels per unit make one unit. The test accepts every sample, so the edge
    // pixels are fully opaque too.
    return SpritePainter::Painted("Square", 8, 8, 8, 0, [](SpritePainter& p) {
        p.Fill({0, 0}, {8, 8}, White, [](glm::vec2) { return true; });
    });
}

Sprite MakeCircle()
{
    // Radius 127 around 128 leaves a pixel free on every side, so the soft edge is not cut off by
    // the bitmap.
    return SpritePainter::Painted("Circle", 256, 256, 256, 0, [](SpritePainter& p) {
        p.Circle({128, 128}, 127, White);
    });
}

Sprite MakeRing()
{
    return SpritePainter::Painted("Ring", 256, 256, 256, 0, [](SpritePainter& p) {
        p.Ring({128, 128}, 127, 104, White);
    });
}

Sprite MakeRoundedRect()
{
    // The border of 32 equals the corner radius, so the whole arc lies in the corner slices and
    // the middle 96 - 2 * 32 = 32 pixels can stretch without bending it.
    return SpritePainter::Painted("RoundedRect", 96, 96, 100, 32, [](SpritePainter& p) {
        p.RoundedRect({0, 0}, {96, 96}, 32, White);
    });
}

Sprite MakeTriangle()
{
    return SpritePainter::Painted("Triangle", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Polygon({{64, 4}, {124, 124}, {4, 124}}, White);
    });
}

Sprite MakeGlow()
{
    return Sprite(
        "Glow", 128, 128,
        [](Bitmap& bitmap) {
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    // Measured from the pixel's centre: 0 in the middle of the bitmap, 1 at the
                    // middle of a side, more than 1 in the corners.
                    const float d = std::hypot(x + 0.5f - 64.0f, y + 0.5f - 64.0f) / 64.0f;
                    // Squared for a soft tail: d = 0.5 gives an alpha of 0.25. Without the cut at
                    // 1 the square would rise again towards the corners.
                    const float a = d >= 1.0f ? 0.0f : (1.0f - d) * (1.0f - d);
                    bitmap.At(x, y) = Color(1, 1, 1, a).ToRgba8();
                }
        },
        128);
}

Sprite MakeCheck()
{
    return SpritePainter::Painted("Check", 128, 128, 128, 0, [](SpritePainter& p) {
        // The strokes share the point (52, 96), where their round ends form the joint.
        p.Line({24, 68}, {52, 96}, 22, White);
        p.Line({52, 96}, {104, 36}, 22, White);
    });
}

Sprite MakeCross()
{
    return SpritePainter::Painted("Cross", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Line({30, 30}, {98, 98}, 22, White);
        p.Line({98, 30}, {30, 98}, 22, White);
    });
}

Sprite MakeChevron()
{
    return SpritePainter::Painted("Chevron", 128, 128, 128, 0, [](SpritePainter& p) {
        p.Line({44, 24}, {88, 64}, 24, White);
        p.Line({88, 64}, {44, 104}, 24, White);
    });
}

Sprite MakeStar()
{
    return SpritePainter::Painted("Star", 128, 128, 128, 0, [](SpritePainter& p) {
        // The order matters: the smaller star covers the middle of the darker one and leaves a
        // rim, then the highlight goes on top.
        p.Star({64, 68}, 62, 28, Color::Rgb(232, 150, 0));
        p.Star({64, 68}, 52, 23, Color::Rgb(255, 208, 52));
        p.Polygon({{64, 26}, {74, 54}, {64, 62}}, Color::Rgb(255, 236, 150));
    });
}

}
// Name must have both a Make function above and an accessor declared in the class. The language
// runs the static's initialiser once, even if threads race for the first call.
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
TERRITORIES_SPRITE(Glow)
TERRITORIES_SPRITE(Check)
TERRITORIES_SPRITE(Cross)
TERRITORIES_SPRITE(Chevron)
TERRITORIES_SPRITE(Star)
#undef TERRITORIES_SPRITE
