#include "engine/render/SpriteStamps.h"

#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

class SpriteStampsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA8888);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void TearDown() override
    {
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
    }

    // A square of the given side in device pixels at the middle of the frame, turned by steps of
    // a tenth of a radian so that each turn makes its own copy.
    static std::array<glm::vec2, 4> Square(float side, int turn)
    {
        const glm::vec2 across = glm::vec2(std::cos(turn * 0.1f), std::sin(turn * 0.1f)) * side;
        const glm::vec2 down{-across.y, across.x};
        const glm::vec2 topLeft = glm::vec2(128.0f) - (across + down) * 0.5f;
        return {topLeft, topLeft + across, topLeft + across + down, topLeft + down};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Sprite sprite{"Figure", Bitmap(32, 32, 0xFFFFFFFFu)};
};

TEST_F(SpriteStampsTest, CopiesStayWithinTheBudgetOnceOlderOnesGo)
{
    constexpr std::size_t Budget = 256 << 10;
    SpriteStamps stamps(renderer, Budget);
    std::size_t largest = 0;
    // A zooming camera: every frame a new size, so a new copy of about 10 kB.
    for (int frame = 0; frame < 200; ++frame) {
        stamps.BeginFrame();
        stamps.Draw(sprite, Square(48.0f + frame * 0.25f, 0), Color::White());
        largest = std::max(largest, stamps.Bytes());
    }
    EXPECT_GT(largest, Budget / 2) << "the test must fill the budget";
    // Above the budget by at most the copies of the last frames, each under 100 x 100 pixels.
    EXPECT_LE(largest, Budget + 3 * 100 * 100 * 4);
}

TEST_F(SpriteStampsTest, ACrowdBiggerThanTheBudgetKeepsItsCopiesFromFrameToFrame)
{
    // Twenty turns of a 60-pixel square, about 20 kB each: twice the budget, drawn every frame.
    constexpr std::size_t Budget = 200 << 10;
    SpriteStamps stamps(renderer, Budget);
    for (int frame = 0; frame < 5; ++frame) {
        stamps.BeginFrame();
        for (int turn = 0; turn < 20; ++turn)
            stamps.Draw(sprite, Square(60.0f, turn), Color::White());
    }
    const std::size_t bytes = stamps.Bytes();
    EXPECT_GT(bytes, Budget);
    EXPECT_EQ(stamps.Count(), 20u) << "nothing drawn in the last frames is let go and made again";
}

}
