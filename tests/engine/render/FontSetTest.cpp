#include "engine/render/FontSet.h"
#include "engine/render/TextRasterizer.h"

#include <gtest/gtest.h>

// A panel that pops in scales its text through every size on the way; a long session of such
// animations must not keep a font (with its glyph and shaping caches) open for each size seen,
// while the sizes still in use stay open and the ones closed on the way draw again when asked for.
TEST(FontSet, KeepsOnlyTheSizesUsedLast)
{
    FontSet& fonts = FontSet::Instance();
    TextStyle style;
    style.pixelSize = 30;
    const glm::ivec2 before = TextRasterizer::Measure(style, "Territories");
    ASSERT_GT(before.x, 0) << "no face opens: data/fonts/fonts.txt lists fonts that are not installed";
    TTF_Font* steady = fonts.Primary(false, 20);
    ASSERT_NE(steady, nullptr);

    for (int size = 31; size < 31 + 4 * int(FontSet::MaxOpen); ++size) {
        ASSERT_NE(fonts.Primary(size % 2 == 0, size), nullptr) << "size " << size;
        EXPECT_EQ(fonts.Primary(false, 20), steady) << "a size in use every frame was closed";
        ASSERT_LE(fonts.OpenCount(), FontSet::MaxOpen);
    }

    EXPECT_EQ(TextRasterizer::Measure(style, "Territories"), before);
}
