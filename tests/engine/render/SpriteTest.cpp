/*
 * Checks the two ways to make a sprite: from a size and a painting function that runs when the
 * pixels are first asked for, or from a finished bitmap that is kept as it is.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(SpriteTest, APaintedSpriteIsPaintedOnceWhenFirstDrawnByWhicheverThreadAsks)
{
    std::atomic<int> paintings{0};
    const Sprite sprite("Dot", 3, 2, [&paintings](Bitmap& bitmap) {
        ++paintings;
        bitmap.At(2, 1) = 0xff0000ffu;
    });
    EXPECT_EQ(sprite.width(), 3);
    EXPECT_EQ(sprite.height(), 2);
    EXPECT_EQ(paintings, 0) << "its size is known without painting it";

    std::vector<std::thread> drawers;
    // The threads may ask at the same moment. Each must see the finished dot, so a thread that did
    // not start the painting has to wait for it.
    for (int i = 0; i < 4; ++i)
        drawers.emplace_back([&sprite] { EXPECT_EQ(sprite.pixels().At(2, 1), 0xff0000ffu); });
    for (std::thread& drawer : drawers)
        drawer.join();
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(sprite.pixels().width(), 3);
    EXPECT_EQ(sprite.pixels().At(0, 0), 0u) << "the painting starts from a transparent bitmap";
}

TEST(SpriteTest, ASpriteOfGivenPixelsKeepsThem)
{
    Bitmap bitmap(2, 2, 0x11223344u);
    const Sprite sprite("Given", std::move(bitmap), 50.0f, 1);
    EXPECT_EQ(sprite.width(), 2);
    EXPECT_EQ(sprite.pixels().At(1, 1), 0x11223344u);
    EXPECT_EQ(sprite.pixelsPerUnit, 50.0f);
    EXPECT_EQ(sprite.border, 1);
}

}
