#include "engine/render/Painter.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <string>

// A framed button is drawn as pieces that touch; at a scale that puts their shared edge between
// pixels, nothing of the background may show through the join.
TEST(Painter, TouchingQuadsLeaveNoSeamBetweenPixels)
{
    OffscreenBackend backend(24, 4, 1);
    ASSERT_TRUE(backend.Valid());
    for (const float join : {10.3f, 10.5f, 10.7f}) {
        Painter* painter = backend.BeginFrame();
        painter->Clear(Color{0, 0, 0, 1});
        const Color white{1, 1, 1, 1};
        painter->FillQuad(Painter::RectQuad({0.6f, 0, join - 0.6f, 4}), white);
        painter->FillQuad(Painter::RectQuad({join, 0, 19.7f - join, 4}), white);
        backend.EndFrame();
        const Bitmap frame = backend.ReadPixels();
        for (int x = 2; x < 18; ++x)
            EXPECT_EQ(frame.At(x, 2), 0xFFFFFFFFu) << "seam at x " << x << " with the join at " << join;
    }
}

namespace {

constexpr Color SeaBlue = Color::Rgb(47, 125, 246);

// A sprite with a hard-edged figure: a white disc with a dark bar through it.
Sprite BarredDisc()
{
    Bitmap bitmap(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = x + 0.5f - 32, dy = y + 0.5f - 32;
            if (dx * dx + dy * dy < 30 * 30)
                bitmap.At(x, y) = std::abs(dx) < 5 && dy < 0 ? 0x202020FFu : 0xFFFFFFFFu;
        }
    return Sprite("Figure", std::move(bitmap));
}

Painter::Quad TurnedSquare(glm::vec2 centre, float size, float radians)
{
    const glm::vec2 across = glm::vec2(std::cos(radians), std::sin(radians)) * size;
    const glm::vec2 down{-across.y, across.x};
    const glm::vec2 topLeft = centre - (across + down) * 0.5f;
    return {topLeft, topLeft + across, topLeft + across + down, topLeft + down};
}

Bitmap DrawnOffscreen(OffscreenBackend& backend, const std::function<void(Painter&)>& draw)
{
    Painter* painter = backend.BeginFrame();
    painter->Clear(SeaBlue);
    draw(*painter);
    backend.EndFrame();
    return backend.ReadPixels();
}

// Where the figure's colour sits (its centre) and how much of it there is (its area in pixels).
glm::vec3 CentreAndArea(const Bitmap& frame, const Color& background)
{
    glm::vec3 sum{0.0f};
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const float weight = std::clamp((background.b - frame.ColorAt(x, y).b) / background.b, 0.0f, 1.0f);
            sum += glm::vec3((x + 0.5f) * weight, (y + 0.5f) * weight, weight);
        }
    return {sum.x / sum.z, sum.y / sum.z, sum.z};
}

}

// World sprites go through prepared copies, placed to whole pixels: turned, mirrored or not, the
// figure must sit on its corners and cover as much as the texture drawn there does.
TEST(Painter, SpritesFromPreparedCopiesLandOnTheirCorners)
{
    const Sprite figure = BarredDisc();
    const Color tint = Color::Rgb(204, 49, 54);
    const glm::vec2 centre{23.6f, 24.2f};
    OffscreenBackend backend(48, 48, 1);
    ASSERT_TRUE(backend.Valid());
    for (const float turn : {0.0f, 0.4f, 1.5708f, 2.9f}) {
        for (const bool mirrored : {false, true}) {
            Painter::Quad quad = TurnedSquare(centre, 30.0f, turn);
            if (mirrored)
                quad = {quad[1], quad[0], quad[3], quad[2]};
            const std::string what = "turn " + std::to_string(turn) + (mirrored ? " mirrored" : "");
            const Bitmap texture = DrawnOffscreen(backend, [&](Painter& p) {
                p.DrawQuad(figure, quad, {0, 0, 1, 1}, tint);
            });
            const Bitmap copied = DrawnOffscreen(backend, [&](Painter& p) { p.DrawSprite(figure, quad, tint); });
            const glm::vec3 expected = CentreAndArea(texture, SeaBlue);
            const glm::vec3 got = CentreAndArea(copied, SeaBlue);
            EXPECT_LE(glm::distance(glm::vec2(got), centre), 0.75f) << what;
            EXPECT_NEAR(got.z, expected.z, expected.z * 0.05f) << what;
            // The bar points where the corners put the sprite's top.
            const glm::vec2 top = (quad[0] + quad[1]) * 0.5f;
            const glm::vec2 bar = glm::mix(centre, top, 0.6f);
            EXPECT_LT(copied.ColorAt(int(bar.x), int(bar.y)).r, 0.3f) << what;
        }
    }
}

TEST(Painter, SpritesOnOtherShapesAreDrawnAsTheirTexture)
{
    const Sprite figure = BarredDisc();
    OffscreenBackend backend(48, 48, 1);
    ASSERT_TRUE(backend.Valid());
    const Painter::Quad skewed{glm::vec2{4, 4}, {40, 10}, {44, 44}, {2, 30}};
    const Bitmap texture = DrawnOffscreen(backend, [&](Painter& p) {
        p.DrawQuad(figure, skewed, {0, 0, 1, 1}, Color::White());
    });
    const Bitmap sprite = DrawnOffscreen(backend, [&](Painter& p) { p.DrawSprite(figure, skewed, Color::White()); });
    EXPECT_EQ(texture.Pixels(), sprite.Pixels());
}
