#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A larger text size grows a label as far as its box allows and never leaves it smaller than the
// plain size did: the shrinking steps from a larger start must not pass over the plain fit.
TEST(TextScale, LabelsGrowAsFarAsTheirBoxAllowsAndNeverEndSmaller)
{
    World world;
    Screen::SetSize(540, 960);
    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    Text* label = UIFactory::CreateText(canvas->gameObject, "Label", "Achievements", 40, Color::White());
    label->wrap = false;
    for (float width = 150.0f; width <= 600.0f; width += 3.0f) {
        label->rectTransform().Place({0, 0}, {300, 300}, {width, 70});
        Text::Scale = 1.0f;
        const float plain = label->DrawnSize();
        for (float scale : {1.25f, 1.5f}) {
            Text::Scale = scale;
            const std::string where = std::to_string(width) + " wide at x" + std::to_string(scale);
            EXPECT_GE(label->DrawnSize(), plain) << where;
            EXPECT_LE(label->DrawnSize(), 40.0f * scale) << where;
            EXPECT_TRUE(label->Fits()) << where;
        }
    }
    label->rectTransform().Place({0, 0}, {300, 300}, {900, 200});
    Text::Scale = 1.5f;
    EXPECT_FLOAT_EQ(label->DrawnSize(), 60.0f) << "with room it takes the whole scale";
}

}
