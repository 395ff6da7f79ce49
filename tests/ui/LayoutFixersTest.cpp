/*
 * Checks screen classification, notch detection, canvas matching and the two layout fixers against
 * one table of screen sizes. Each row sets the global screen size first, then builds a fresh world
 * and canvas, so the components work from that row's shape. The notch fixer is exercised by
 * showing its object, the scale fixer by stepping a frame.
 */
#include "ui/AspectRatioScaleFixer.h"
#include "ui/CanvasIpad.h"
#include "ui/IphoneXFixer.h"
#include "ui/ScreenShape.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

namespace {

struct Shape {
    int width, height;
    ScreenClass shape;
    bool notch;
    // For 720 x 960 the scales against 1080 x 1920 are 0.667 and 0.5, blended as 0.667^0.6 *
    // 0.5^0.4 = 0.594, and 720 / 0.594 is about 1211.7. The other tablet has the same ratio, hence
    // the same canvas.
    glm::vec2 canvas; // the canvas the matching gives
};

// The usual phone, the long phones (9:21 and 1080 x 2400, the latter past the notch window),
// a notched one, and tablets (3:4 and 1536 x 2048), whose frame matches 0.4 towards the height:
// wider and shorter than the reference.
const Shape Shapes[] = {
    {540, 960, ScreenClass::Normal, false, {1080, 1920}},
    {450, 1050, ScreenClass::IPhoneX, false, {1080, 2520}},
    {1080, 2400, ScreenClass::IPhoneX, false, {1080, 2400}},
    {1080, 2300, ScreenClass::IPhoneX, true, {1080, 2300}},
    {720, 960, ScreenClass::IPad, false, {1211.7f, 1615.6f}},
    {1536, 2048, ScreenClass::IPad, false, {1211.7f, 1615.6f}},
};

TEST(LayoutFixers, EachScreenShapeGetsItsClassNotchAndItsFrame)
{
    for (const Shape& s : Shapes) {
        World world;
        world.log.SetEcho(false);
        Screen::SetSize(s.width, s.height);
        const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height);
        EXPECT_EQ(ScreenShape::Classify(ScreenShape::Ratio()), s.shape) << name;
        EXPECT_EQ(IphoneXFixer::HasNotch(ScreenShape::Ratio()), s.notch) << name;

        Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
        canvas->gameObject->AddComponent<CanvasIpad>();
        EXPECT_NEAR(canvas->size().x, s.canvas.x, 0.5f) << name;
        EXPECT_NEAR(canvas->size().y, s.canvas.y, 0.5f) << name;

        RectTransform* bar = UIFactory::CreateRect(canvas->gameObject, "Bar");
        bar->anchoredPosition = {5, 20};
        // Hidden while the fixer is added and filled in, so the first showing finds its rect and
        // both offsets set.
        bar->gameObject->SetActive(false);
        auto* notch = bar->gameObject->AddComponent<IphoneXFixer>();
        notch->Rect = bar;
        notch->vectorIphone = {0, 30};
        notch->vectorOther = {0, 0};
        // Shown twice to prove that the offset is not added again: with a notch, y goes from 20 to
        // 50 and must stay 50, not become 80.
        for (int showing = 0; showing < 2; ++showing) {
            bar->gameObject->SetActive(true);
            EXPECT_EQ(bar->anchoredPosition, glm::vec2(5, s.notch ? 50 : 20)) << name << ", showing " << showing;
            bar->gameObject->SetActive(false);
        }

        RectTransform* row = UIFactory::CreateRect(canvas->gameObject, "Row");
        auto* fixer = row->gameObject->AddComponent<AspectRatioScaleFixer>();
        fixer->Rect = row;
        fixer->NeedChangeSize = true;
        fixer->NeedChangeAnchoredPosition = true;
        fixer->RectSizeIPad = glm::vec3(1.1f);
        fixer->RectSizeIPhoneX = glm::vec3(0.9f);
        fixer->AnchoredPositionNormal = {0, 1};
        fixer->AnchoredPositionIPad = {0, 2};
        fixer->AnchoredPositionIPhoneX = {0, 3};
        world.Step(0.02f);
        // No size is set for the normal class, so an ordinary phone is expected to keep a scale of
        // 1.
        const float scale = s.shape == ScreenClass::IPad ? 1.1f : s.shape == ScreenClass::IPhoneX ? 0.9f : 1.0f;
        // The class decides here, not the notch: 1080 x 2400 has no notch but still expects 3. The
        // three values differ so that a wrong choice shows.
        const float y = s.shape == ScreenClass::IPad ? 2.0f : s.shape == ScreenClass::IPhoneX ? 3.0f : 1.0f;
        EXPECT_FLOAT_EQ(row->transform().localScale.x, scale) << name;
        EXPECT_FLOAT_EQ(row->anchoredPosition.y, y) << name;
        EXPECT_EQ(row->transform().localPosition, glm::vec3(0.0f)) << name << ": position left alone";
    }
}

}
