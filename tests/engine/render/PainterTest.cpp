#include "engine/render/OffscreenBackend.h"
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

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
