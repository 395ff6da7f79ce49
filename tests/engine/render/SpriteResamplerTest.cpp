/*
 * Checks the copies made of a sprite for a rectangle given by two edge vectors and a tint. Pixels
 * are looked up by their offset from the copy's centre, so turned and mirrored copies can be
 * compared whatever their size. The tests cover direction, exact copying at the sprite's own size
 * and the colour of half-clear edges.
 */
#include "engine/render/SpriteResampler.h"

#include <gtest/gtest.h>

namespace {

// The lowest byte is alpha, so both colours are opaque.
constexpr std::uint32_t HalfRed = 0xFF0000FFu;
constexpr std::uint32_t HalfBlue = 0x0000FFFFu;

// 8 x 4: the left half red, the right half blue, so turns and mirrors show.
Bitmap TwoHalves()
{
    Bitmap bitmap(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            bitmap.At(x, y) = x < 4 ? HalfRed : HalfBlue;
    return bitmap;
}

// The pixel of the copy at an offset from the rectangle's centre.
std::uint32_t CopyPixelNear(const SpriteResampler::Copy& copy, float dx, float dy)
{
    return copy.pixels.At(int(copy.centre.x + dx), int(copy.centre.y + dy));
}

}

TEST(SpriteResampler, TurnsAndMirrorsWhereTheCornersSay)
{
    const SpriteResampler resampler(TwoHalves());
    struct Case {
        const char* what;
        glm::vec2 across, down;
        glm::vec2 redAt, blueAt; // offsets from the centre
    };
    // In the quarter turn the across edge {0, 8} runs downwards, so the sprite's left, red half
    // lands above the centre at {0, -3} and the blue one below it. Reversing one edge mirrors the
    // copy.
    const Case cases[] = {
        {"as it is", {8, 0}, {0, 4}, {-3, 0}, {3, 0}},
        {"a quarter turn", {0, 8}, {-4, 0}, {0, -3}, {0, 3}},
        {"mirrored", {-8, 0}, {0, 4}, {3, 0}, {-3, 0}},
        {"upside down", {-8, 0}, {0, -4}, {3, 0}, {-3, 0}},
    };
    for (const Case& c : cases) {
        const SpriteResampler::Copy copy = resampler.Draw(c.across, c.down, Color::White());
        EXPECT_EQ(CopyPixelNear(copy, c.redAt.x, c.redAt.y), HalfRed) << c.what;
        EXPECT_EQ(CopyPixelNear(copy, c.blueAt.x, c.blueAt.y), HalfBlue) << c.what;
    }
}

TEST(SpriteResampler, AtItsOwnSizeACopyIsTheSpriteWithAClearMargin)
{
    const Bitmap sprite = TwoHalves();
    const SpriteResampler::Copy copy = SpriteResampler(sprite).Draw({8, 0}, {0, 4}, Color::White());
    // The 8 x 4 sprite gains one clear pixel on each side, which is why sprite pixel (0, 0) is
    // expected at (1, 1) of the copy.
    ASSERT_EQ(copy.pixels.width(), 10);
    ASSERT_EQ(copy.pixels.height(), 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool inside = x >= 1 && x <= 8 && y >= 1 && y <= 4;
            const Color got = copy.pixels.ColorAt(x, y);
            if (!inside) {
                EXPECT_EQ(got.a, 0.0f) << x << "," << y;
                continue;
            }
            // Only the seam between the halves is shared.
            if (x == 4 || x == 5)
                continue;
            EXPECT_EQ(copy.pixels.At(x, y), sprite.At(x - 1, y - 1)) << x << "," << y;
        }
}

// Filtering straight alpha would mix in the colour of clear pixels and darken every soft edge.
TEST(SpriteResampler, SmallCopiesKeepTheColourOfTheirSoftEdges)
{
    // Shrunk from 64 to 7.3, the 32 pixel square becomes about 3.65 pixels wide, so its edges
    // cannot all fall on pixel borders and some must be soft.
    Bitmap sprite(64, 64);
    for (int y = 16; y < 48; ++y)
        for (int x = 16; x < 48; ++x)
            sprite.At(x, y) = 0xFFFFFFFFu;
    const Color tint = Color::Rgb(40, 110, 220);
    const SpriteResampler::Copy copy = SpriteResampler(sprite).Draw({7.3f, 0}, {0, 7.3f}, tint);
    int soft = 0;
    for (int y = 0; y < copy.pixels.height(); ++y)
        for (int x = 0; x < copy.pixels.width(); ++x) {
            const std::uint32_t p = copy.pixels.At(x, y);
            if ((p & 0xFF) == 0)
                continue;
            soft += (p & 0xFF) < 0xFF;
            EXPECT_EQ(p >> 8, tint.ToRgba8() >> 8) << x << "," << y;
        }
    // Without a soft pixel the loop would pass without having tested an edge.
    EXPECT_GT(soft, 0);
    EXPECT_EQ(CopyPixelNear(copy, 0, 0), tint.ToRgba8());
}
