/*
 * Exercises the UI widgets inside a running world: who gets a click, how state shows, and how
 * scroll views, input fields, sliders and bursts react. A typical test builds widgets under the
 * canvas, queues simulated input, steps the world so that it is delivered, then checks listener
 * counts or widget state; the drawing test renders offscreen and reads pixels instead. Positions
 * are in reference units with y downwards, and Place is given a centre and a size, so a 300 wide
 * button at x 540 spans 390 to 690.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/window/Presentation.h"

#include <gtest/gtest.h>

namespace {

constexpr float Frame = 1.0f / 60.0f;

// Counts the presses and releases that reach an object in the world, so a test can tell whether
// the UI kept a click to itself.
struct AreaPresses : Component, PointerDownHandler, PointerUpHandler {
    int downs = 0, ups = 0;
    void OnPointerDown(const PointerEvent&) override { ++downs; }
    void OnPointerUp(const PointerEvent&) override { ++ups; }
};

// Reference coordinates to the screen, as scripts give them.
glm::vec2 At(float x, float y) { return Screen::ReferenceToScreen({x, y}); }

// Press and release get a frame each, so the world handles the press before it sees the release.
// Every call therefore advances the world by two steps.
void Click(World& world, glm::vec2 reference)
{
    Input::SimulatePointerDown(At(reference.x, reference.y));
    world.Step(Frame);
    Input::SimulatePointerUp(At(reference.x, reference.y));
    world.Step(Frame);
}

class UIToolkit : public ::testing::Test {
protected:
    World world;
    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    GameObject* root = canvas->gameObject;

    Button* MakeButton(const std::string& name, glm::vec2 centre)
    {
        Button* button = UIFactory::CreateButton(root, name, name, Color::Rgb(0, 200, 0));
        button->gameObject->GetComponent<RectTransform>()->Place({0, 0}, centre, {300, 120});
        return button;
    }
};

TEST_F(UIToolkit, AClickOnAButtonOverAnAreaGoesToTheButtonOnly)
{
    GameObject* cameraObject = world.CreateGameObject("Camera");
    cameraObject->transform.localPosition = {0, 0, -10};
    cameraObject->AddComponent<Camera>()->orthographicSize = 8;
    GameObject* area = world.CreateGameObject("Area");
    area->layer = "Area";
    // The square is 40 units wide, far more than a view of orthographic size 8, so the area lies
    // behind every point clicked below.
    area->AddComponent<PolygonCollider2D>()->points = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    auto* presses = area->AddComponent<AreaPresses>();
    Button* button = MakeButton("ButtonPlay", {540, 960});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Click(world, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses->downs + presses->ups, 0);

    // Beside the button the area hears it, and the button does not.
    Click(world, {540, 400});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses->downs, 1);
    EXPECT_EQ(presses->ups, 1);

    // A text over the area takes no pointer; a group that lets the pointer through neither.
    Text* label = UIFactory::CreateText(root, "Label", "Hello", 40, Color::White());
    label->rectTransform().Place({0, 0}, {540, 1500}, {600, 200});
    Click(world, {540, 1500});
    EXPECT_EQ(presses->downs, 2);
    // The button's own settings are unchanged, but with its group not blocking rays the pointer
    // goes through to the area.
    button->gameObject->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Click(world, {540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses->downs, 3);
}

TEST_F(UIToolkit, TheTopMostButtonTakesTheClickAndNonInteractableButtonsStaySilent)
{
    Button* under = MakeButton("Under", {540, 960});
    // Over is created later, so it lies on top where the two overlap, from x 450 to 690; the
    // clicks at 560 hit that part.
    Button* over = MakeButton("Over", {600, 960});
    int underClicks = 0, overClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    over->onClick.AddListener([&] { ++overClicks; });
    Click(world, {560, 960});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);

    over->interactable = false; // still takes the pointer, does nothing
    Click(world, {560, 960});
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);

    over->interactable = true;
    // The group acts on the buttons beneath it: the button's own flag is true again, yet
    // IsInteractable answers false.
    auto* group = root->AddComponent<CanvasGroup>();
    group->interactable = false;
    Click(world, {560, 960});
    EXPECT_EQ(overClicks, 1);
    EXPECT_FALSE(over->IsInteractable());

    // Press on one button, release on another: no click anywhere.
    group->interactable = true;
    // At 400 there is only Under (390 to 690), at 700 only Over (450 to 750). The total of 1 is
    // still the first click of the test.
    Input::SimulatePointerDown(At(400, 960));
    world.Step(Frame);
    Input::SimulatePointerUp(At(700, 960));
    world.Step(Frame);
    EXPECT_EQ(overClicks + underClicks, 1);
}

// A disabled button fades its label and icons with its background; a button inside it keeps its
// own state, and a button made to stay bright when disabled (a tab) keeps its content bright.
TEST_F(UIToolkit, ADisabledButtonFadesAllItShows)
{
    Button* button = MakeButton("Upgrade", {540, 960});
    Image* icon = UIFactory::CreateIcon(button->gameObject, "Icon", SpriteLibrary::Star(), 40);
    Button* inner = MakeButton("Inner", {540, 960});
    inner->gameObject->SetParent(button->gameObject);
    const Text* label = UIFactory::LabelOf(*button);
    const Text* innerLabel = UIFactory::LabelOf(*inner);
    button->interactable = false;
    // No frame runs in this test, so the tints change only when the state is updated by hand.
    for (Button* each : {button, inner})
        each->UpdateVisualState();
    EXPECT_FLOAT_EQ(label->StateTint().a, button->colors.disabledColor.a);
    EXPECT_FLOAT_EQ(icon->StateTint().a, button->colors.disabledColor.a);
    EXPECT_FLOAT_EQ(innerLabel->StateTint().a, 1.0f) << "the inner button answers for its own label";
    button->interactable = true;
    button->UpdateVisualState();
    EXPECT_FLOAT_EQ(label->StateTint().a, 1.0f);

    Button* tab = MakeButton("Tab", {540, 400});
    tab->colors.disabledColor = Color::White();
    tab->interactable = false;
    tab->UpdateVisualState();
    EXPECT_FLOAT_EQ(UIFactory::LabelOf(*tab)->StateTint().a, 1.0f);
}

TEST_F(UIToolkit, ListenersAreAddedRemovedAndAllRemoved)
{
    Button* button = MakeButton("ButtonClose", {540, 960});
    int a = 0, b = 0;
    // The token is what singles out this listener for removal; the second one is added without
    // keeping its token and stays.
    auto tokenA = button->onClick.AddListener([&] { ++a; });
    button->onClick.AddListener([&] { ++b; });
    Click(world, {540, 960});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    button->onClick.RemoveListener(tokenA);
    Click(world, {540, 960});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 0u);
    Click(world, {540, 960});
    EXPECT_EQ(b, 2);
    // A listener keeps its own state from click to click.
    std::vector<int> seen;
    // The counter lives inside the lambda. If a fresh copy were called each time, both clicks
    // would push 1.
    button->onClick.AddListener([&seen, n = 0]() mutable { seen.push_back(++n); });
    Click(world, {540, 960});
    Click(world, {540, 960});
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    button->onClick.RemoveAllListeners();
    // A listener that removes itself while clicks run does not disturb the others.
    int c = 0;
    // Declared before the listener because the lambda refers to it; it gets its real value when
    // AddListener returns, before the first click.
    Event<>::Token self = 0;
    // The first click removes this listener while the event is still calling its listeners, and
    // the one added after it must hear that click too: c reaches 2 and one listener is left.
    self = button->onClick.AddListener([&] { button->onClick.RemoveListener(self); });
    button->onClick.AddListener([&] { ++c; });
    Click(world, {540, 960});
    Click(world, {540, 960});
    EXPECT_EQ(c, 2);
    EXPECT_EQ(button->onClick.ListenerCount(), 1u);
}

TEST_F(UIToolkit, FillAmountAndCanvasAlphaShowInTheDrawnFrame)
{
    GameObject* cameraObject = world.CreateGameObject("Camera");
    // Over black, uncovered pixels are exactly black and a white image's alpha can be read
    // straight from a channel.
    cameraObject->AddComponent<Camera>()->backgroundColor = Color::Black();
    Image* bar = UIFactory::CreateImage(root, "FillBar", nullptr, Color::Rgb(255, 0, 0));
    bar->rectTransform().Place({0, 0}, {540, 400}, {800, 100});
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar runs from x 140 to 940, so a quarter of it ends at 340: x 200 is filled, x 400 is
    // not.
    bar->fillAmount = 0.25f;
    Image* tall = UIFactory::CreateImage(root, "Tall", nullptr, Color::Rgb(0, 255, 0));
    tall->rectTransform().Place({0, 0}, {540, 1000}, {200, 400});
    tall->fillMethod = Image::FillMethod::Vertical;
    // This image runs from y 800 to 1200 and fills from the bottom, so its lower half starts at
    // 1000: y 1150 is filled, y 850 is not.
    tall->fillAmount = 0.5f;
    GameObject* faded = UIFactory::CreateRect(root, "Faded")->gameObject;
    // Both groups stretch over the canvas, so positions inside them are still the canvas's own
    // reference coordinates.
    faded->GetComponent<RectTransform>()->Stretch();
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    GameObject* inner = UIFactory::CreateRect(faded, "Inner")->gameObject;
    inner->GetComponent<RectTransform>()->Stretch();
    inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* white = UIFactory::CreateImage(inner, "White", nullptr, Color::White());
    white->rectTransform().Place({0, 0}, {540, 1600}, {400, 100});

    const Bitmap frame = Presentation::Of(world).RenderOffscreen();
    auto pixel = [&](float x, float y) {
        const glm::vec2 s = At(x, y);
        return frame.ColorAt(int(s.x), int(s.y));
    };
    EXPECT_EQ(pixel(200, 400).ToRgba8(), Color::Rgb(255, 0, 0).ToRgba8()); // inside the first quarter
    EXPECT_EQ(pixel(400, 400).ToRgba8(), Color::Black().ToRgba8()); // past it
    EXPECT_EQ(pixel(540, 1150).ToRgba8(), Color::Rgb(0, 255, 0).ToRgba8()); // lower half shown
    EXPECT_EQ(pixel(540, 850).ToRgba8(), Color::Black().ToRgba8());
    // Two nested groups of 0.5: a quarter of white over black.
    EXPECT_NEAR(pixel(540, 1600).r, 0.25f, 0.02f);

    bar->fillAmount = 1.0f;
    bar->fillOrigin = 1;
    // The outer group alone hides the image: 0 times the inner 0.5 is 0.
    faded->GetComponent<CanvasGroup>()->alpha = 0.0f;
    const Bitmap second = Presentation::Of(world).RenderOffscreen();
    const glm::vec2 s = At(400, 400);
    EXPECT_EQ(second.ColorAt(int(s.x), int(s.y)).ToRgba8(), Color::Rgb(255, 0, 0).ToRgba8());
    const glm::vec2 w = At(540, 1600);
    EXPECT_EQ(second.ColorAt(int(w.x), int(w.y)).ToRgba8(), Color::Black().ToRgba8());
}

TEST_F(UIToolkit, ScrollViewMovesByDragAndWheelWithOneAtTheTop)
{
    ScrollRect* scroll = UIFactory::CreateScrollView(root, "Scroll", Color::Rgb(30, 30, 60));
    scroll->gameObject->GetComponent<RectTransform>()->Place({0, 0}, {540, 960}, {800, 1032}); // 1000 inside
    // Without inertia the list stops where the drag ends, so the expected position can be worked
    // out from the distance.
    scroll->inertia = false;
    std::vector<Button*> rows;
    for (int i = 0; i < 50; ++i) {
        Button* row = UIFactory::CreateButton(UIFactory::ContentOf(*scroll), "Row" + std::to_string(i),
                                              std::to_string(i), Color::Rgb(80, 80, 160));
        row->gameObject->GetComponent<RectTransform>()->sizeDelta = {0, 84}; // 84 + 16 spacing: 100 a row
        rows.push_back(row);
    }
    Canvas::ForceUpdateCanvases();
    // Fifty rows of 84 with 49 gaps of 16 make 4984; less the 1000 visible, 3984 is left to
    // scroll.
    EXPECT_FLOAT_EQ(scroll->ScrollableHeight(), 50 * 100 - 16 - 1000);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // The position falls from 1 at the top to 0 at the end, so 24/50 of the way down is 0.52.
    scroll->SetVerticalNormalizedPosition(1.0f - 24.0f / 50.0f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.52f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(1.0f);

    // Drag the list up by 300 reference units: no row is clicked.
    int clicked = 0;
    for (Button* row : rows)
        row->onClick.AddListener([&] { ++clicked; });
    Input::SimulatePointerDown(At(540, 900));
    world.Step(Frame);
    // Six moves of 50, a frame apart, carry the pointer from 900 to 600, and 300 of 3984 takes the
    // position to about 0.925. The row pressed moves along with the pointer, so the release is
    // over the same row and only the drag keeps it from being a click.
    for (int k = 1; k <= 6; ++k) {
        Input::SimulatePointerMove(At(540, 900 - 50.0f * k));
        world.Step(Frame);
    }
    Input::SimulatePointerUp(At(540, 600));
    world.Step(Frame);
    EXPECT_EQ(clicked, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 300.0f / scroll->ScrollableHeight(), 1e-3f);

    // The wheel: one step towards the player moves the view down the list.
    const float before = scroll->verticalNormalizedPosition();
    Input::SimulateScroll(At(540, 900), -2.0f);
    world.Step(Frame);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(),
                before - 2 * scroll->scrollSensitivity / scroll->ScrollableHeight(), 1e-3f);
    // Never past the ends.
    Input::SimulateScroll(At(540, 900), 1000.0f);
    world.Step(Frame);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);

    // Rows outside the viewport are cut away for the pointer too: row 0 sits at the top.
    scroll->SetVerticalNormalizedPosition(0.0f);
    // At the end of the list the content's top is at about -3524, so y 40 falls on row 35, well
    // above the viewport, which begins at about 460. Only the cut keeps that row from being
    // clicked.
    Click(world, {540, 40});
    EXPECT_EQ(clicked, 0);
    Click(world, {540, 1400});
    EXPECT_EQ(clicked, 1);
}

TEST_F(UIToolkit, InputFieldEndsEditOnEnterAndOnFocusLoss)
{
    InputField* field = UIFactory::CreateInputField(root, "InputName", "Your name");
    field->gameObject->GetComponent<RectTransform>()->Place({0, 0}, {540, 600}, {640, 120});
    field->characterLimit = 12;
    Button* elsewhere = MakeButton("Elsewhere", {540, 1400});
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });

    Click(world, {540, 600});
    ASSERT_TRUE(field->isFocused());
    // Text and keys sent within one frame are applied in the order given: the backspace takes away
    // the whole last character, three bytes in UTF-8, before the next one is typed.
    Input::SimulateText("Zoë 李");
    Input::SimulateKeyDown(KeyCode::Backspace);
    Input::SimulateKeyUp(KeyCode::Backspace);
    Input::SimulateText("明");
    world.Step(Frame);
    EXPECT_EQ(field->text(), "Zoë 明");
    EXPECT_TRUE(ended.empty());
    Input::SimulateKeyDown(KeyCode::Return);
    world.Step(Frame);
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "Zoë 明");

    // Typing while not focused does nothing; a limit cuts what is typed.
    Input::SimulateKeyUp(KeyCode::Return);
    Input::SimulateText("ignored");
    world.Step(Frame);
    EXPECT_EQ(field->text(), "Zoë 明");
    Click(world, {540, 600});
    // The text is five characters long, so seven more fit, a to g. Counted in UTF-8 bytes it would
    // be eight, and only four would fit.
    Input::SimulateText("abcdefghijklmnop");
    world.Step(Frame);
    EXPECT_EQ(field->text(), "Zoë 明abcdefg");

    // Pressing another element ends the edit.
    Click(world, {540, 1400});
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1], "Zoë 明abcdefg");
    (void)elsewhere;
}

TEST_F(UIToolkit, SliderFollowsThePointer)
{
    Slider* slider = UIFactory::CreateSlider(root, "Slider", Color::Rgb(255, 200, 0));
    slider->gameObject->GetComponent<RectTransform>()->Place({0, 0}, {540, 960}, {800, 40});
    // Range and rounding are set before the listener is added, so the list of heard values holds
    // only what the pointer causes.
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    Input::SimulatePointerDown(At(140 + 200, 960));
    world.Step(Frame);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f); // 200 of 800 is 2.5, a whole number of 3
    Input::SimulatePointerMove(At(140 + 800, 960));
    world.Step(Frame);
    // The release is where the last move ended and changes no value, so nothing further is heard.
    Input::SimulatePointerUp(At(140 + 800, 960));
    world.Step(Frame);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    EXPECT_EQ(heard, (std::vector<float>{3.0f, 10.0f}));
}

TEST_F(UIToolkit, ScriptedTapReachesAButtonByPathEvenUnderAnotherElement)
{
    Button* button = MakeButton("ButtonShop", {540, 960});
    Image* cover = UIFactory::CreateImage(root, "Cover", nullptr, Color::White());
    // Created later and stretched over the canvas, the cover would take an ordinary click at the
    // button; the tap names its target by path instead.
    cover->rectTransform().Stretch();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Input::SimulateTap("Canvas/ButtonShop");
    world.Step(Frame);
    EXPECT_EQ(clicks, 1);
    Input::SimulateTap("Canvas/Cover"); // takes the pointer but answers nothing
    world.Step(Frame);
    EXPECT_TRUE(world.log.Contains("nothing to press at 'Canvas/Cover'"));
}

TEST_F(UIToolkit, ABurstPlaysWhenShownUnlessToldNotToAndThenFades)
{
    auto* shown = UIFactory::CreateRect(root, "Win")->gameObject->AddComponent<ParticleBurst>();
    auto* quiet = UIFactory::CreateRect(root, "Quiet")->gameObject->AddComponent<ParticleBurst>();
    quiet->playOnEnable = false; // set after creation, still in time
    world.Step(Frame);
    EXPECT_TRUE(shown->IsPlaying());
    EXPECT_FALSE(quiet->IsPlaying());
    // The flag governs only the automatic start; a direct call plays the burst all the same.
    quiet->Play();
    EXPECT_TRUE(quiet->IsPlaying());
    // Sixty steps make one second, by which time the burst has ended by itself.
    for (int i = 0; i < 60; ++i)
        world.Step(Frame);
    EXPECT_FALSE(shown->IsPlaying());
    // Hiding and showing the object enables it anew, which starts the burst again.
    shown->gameObject->SetActive(false);
    shown->gameObject->SetActive(true);
    world.Step(Frame);
    EXPECT_TRUE(shown->IsPlaying());
}

}
