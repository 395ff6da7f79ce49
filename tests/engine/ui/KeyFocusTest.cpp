/*
 * Sends simulated keys and pointer presses to a small menu and checks which button holds the
 * keyboard focus, what is clicked, and when a key passes through to the game. Each test starts
 * from a fresh fixture, feeds input, steps the world so that it is handled, then reads the focus
 * from the event system. Clicks are counted by button name; reading that map with [] adds an
 * entry, so a check that it is empty has to come before any such read.
 */
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

constexpr float KeyFocusFrame = 1.0f / 60.0f;

// A menu of four buttons (reference pixels, y down)
//     A (300, 500)    B (780, 500)
//     C (300, 900)
//          Play (540, 1400), the largest
class KeyFocusTest : public ::testing::Test {
protected:
    // Members are built in this order, and it matters: the canvas needs the world, and the buttons
    // further down need the canvas.
    World world;
    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    std::map<std::string, int> clicks;

    Button* MakeButton(GameObject* parent, const std::string& name, glm::vec2 centre, glm::vec2 size = {300, 120})
    {
        Button* button = UIFactory::CreateButton(parent, name, name, Color::Rgb(0, 200, 0));
        button->gameObject->GetComponent<RectTransform>()->Place({0, 0}, centre, size);
        // The name is captured by value, since the parameter is gone by the time a click comes.
        button->onClick.AddListener([this, name] { ++clicks[name]; });
        return button;
    }

    // Creation order is scene order, which Tab follows and which settles ties between buttons of
    // the same size.
    Button* a = MakeButton(canvas->gameObject, "A", {300, 500});
    Button* b = MakeButton(canvas->gameObject, "B", {780, 500});
    Button* c = MakeButton(canvas->gameObject, "C", {300, 900});
    Button* play = MakeButton(canvas->gameObject, "Play", {540, 1400}, {600, 200});

    KeyFocus& focus() { return EventSystem::Of(world).Focus(); }

    // The key goes down and up; true when the game saw it go down.
    bool Key(KeyCode key)
    {
        Input::SimulateKeyDown(key);
        world.Step(KeyFocusFrame);
        // Read after the step that delivers the key and before its release: a key the UI has used
        // does not read as down here.
        const bool seen = Input::GetKeyDown(key);
        Input::SimulateKeyUp(key);
        world.Step(KeyFocusFrame);
        return seen;
    }
};

TEST_F(KeyFocusTest, TheFirstKeyShowsTheFocusOnTheMainButtonThenKeysMoveAndPressIt)
{
    world.Step(KeyFocusFrame);
    EXPECT_EQ(focus().Focused(), nullptr) << "nothing shows before a key";

    EXPECT_FALSE(Key(KeyCode::Down)) << "the UI took the key";
    EXPECT_EQ(focus().Focused(), play) << "the first key only shows the focus, on the largest button";
    // From Play, C is 500 up and 240 aside, nearer than A and B, which are 900 up.
    Key(KeyCode::Up);
    EXPECT_EQ(focus().Focused(), c);
    // From C, B is 480 right and 400 up, about 40 degrees off the axis; Play is 240 right and 500
    // down, about 64 degrees off.
    Key(KeyCode::Right);
    EXPECT_EQ(focus().Focused(), b) << "up and to the right within 45 degrees beats Play, lower and less far";
    Key(KeyCode::Right);
    EXPECT_EQ(focus().Focused(), b) << "nothing further right";

    Key(KeyCode::Tab);
    EXPECT_EQ(focus().Focused(), c) << "Tab goes in scene order";
    // Shift stays down over the three Tabs, since Key releases only its own key: C to B, B to A,
    // then A wraps to Play.
    Input::SimulateKeyDown(KeyCode::LeftShift);
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    EXPECT_EQ(focus().Focused(), play) << "Shift+Tab goes back and wraps";
    Input::SimulateKeyUp(KeyCode::LeftShift);

    EXPECT_TRUE(clicks.empty());
    Input::SimulateKeyDown(KeyCode::Return);
    world.Step(KeyFocusFrame);
    Input::SimulateKeyDown(KeyCode::Return); // the key's repeat while held
    world.Step(KeyFocusFrame);
    Input::SimulateKeyUp(KeyCode::Return);
    world.Step(KeyFocusFrame);
    EXPECT_EQ(clicks["Play"], 1) << "pressed once, not again by the repeat";
    Key(KeyCode::Space);
    EXPECT_EQ(clicks["Play"], 2);
}

TEST_F(KeyFocusTest, APointerPressHidesTheFocusAndTheNextKeyBringsItBackWhereItWas)
{
    Key(KeyCode::Down);
    Key(KeyCode::Up);
    ASSERT_EQ(focus().Focused(), c);
    // This point lies outside all four buttons, so the press hides the focus without clicking
    // anything.
    const glm::vec2 beside = Screen::ReferenceToScreen({900, 1000});
    Input::SimulatePointerDown(beside);
    world.Step(KeyFocusFrame);
    Input::SimulatePointerUp(beside);
    world.Step(KeyFocusFrame);
    EXPECT_EQ(focus().Focused(), nullptr);
    Key(KeyCode::Return);
    EXPECT_EQ(focus().Focused(), c);
    EXPECT_TRUE(clicks.empty()) << "the key that brings the focus back presses nothing";
}

TEST_F(KeyFocusTest, APanelKeepsTheFocusAndWithNoButtonToReachTheKeysGoToTheGame)
{
    // A dimmed backdrop over the menu holding a card with two buttons.
    Image* backdrop = UIFactory::CreatePanel(canvas->gameObject, "Backdrop", Color(0, 0, 0, 0.5f));
    backdrop->rectTransform().Place({0, 0}, {540, 960}, {1080, 1920});
    Button* yes = MakeButton(backdrop->gameObject, "Yes", {300, 960});
    Button* no = MakeButton(backdrop->gameObject, "No", {780, 960});
    // Spent and Hidden are larger than Yes and No and lie below them, so either would win the
    // first focus or the Down key if it counted as reachable.
    Button* spent = MakeButton(backdrop->gameObject, "Spent", {540, 1200}, {800, 200});
    spent->interactable = false;
    Button* hidden = MakeButton(backdrop->gameObject, "Hidden", {540, 1500}, {800, 200});
    hidden->navigable = false;
    world.Step(KeyFocusFrame);
    EXPECT_EQ(focus().Reachable(), (std::vector<Button*>{yes, no}))
        << "the menu under the backdrop, a disabled and a non-navigable button are out";

    // The first key only shows the focus, on Yes, which ties with No in size and comes first.
    Key(KeyCode::Tab);
    Key(KeyCode::Down);
    EXPECT_EQ(focus().Focused(), yes) << "nothing below Yes: the menu's Play is under the backdrop";

    backdrop->gameObject->SetActive(false);
    world.Step(KeyFocusFrame);
    EXPECT_EQ(focus().Focused(), nullptr) << "the panel closed: its focus is gone";
    Key(KeyCode::Up);
    EXPECT_EQ(focus().Focused(), play) << "the menu's first key shows its main button";
    EXPECT_TRUE(clicks.empty());

    for (Button* button : {a, b, c, play})
        button->gameObject->SetActive(false);
    EXPECT_TRUE(Key(KeyCode::Down)) << "no button to reach: the game sees the key";
    EXPECT_TRUE(Key(KeyCode::Return));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyFocusTest, AButtonDestroyedUnderTheFocusIsLetGo)
{
    Key(KeyCode::Down);
    ASSERT_EQ(focus().Focused(), play);
    world.Destroy(play->gameObject);
    world.Step(KeyFocusFrame);
    world.Step(KeyFocusFrame);
    EXPECT_EQ(focus().Focused(), nullptr);
    // A, B and C are all 300 by 120, so the tie goes to A, the first in the scene.
    Key(KeyCode::Return);
    EXPECT_EQ(focus().Focused(), a) << "the largest left; the key only shows it";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyFocusTest, RowsScrolledOutOfAListAreReachedAndScrolledIntoView)
{
    for (Button* button : {a, b, c, play})
        button->gameObject->SetActive(false);
    ScrollRect* list = UIFactory::CreateScrollView(canvas->gameObject, "List", Color::Rgb(40, 40, 80));
    list->gameObject->GetComponent<RectTransform>()->Place({0, 0}, {540, 960}, {800, 432});
    std::vector<Button*> rows;
    for (int i = 0; i < 8; ++i)
        rows.push_back(MakeButton(UIFactory::ContentOf(*list), "Row" + std::to_string(i), {0, 0}, {600, 120}));
    // Lays the rows out now, because the scrollable height is read before any frame has run.
    Canvas::ForceUpdateCanvases();
    // Eight rows of 120 come to 960 even before spacing, against a list 432 high, so more than 500
    // is left to scroll.
    ASSERT_GT(list->ScrollableHeight(), 500.0f) << "most rows start out of view";

    // Only the row's centre is tested, so a row cut at the edge still counts.
    const auto inView = [&](const Button* row) {
        const Rect view = list->View().CanvasBounds();
        const glm::vec2 centre = row->gameObject->GetComponent<RectTransform>()->CanvasBounds().center();
        return view.Contains(centre);
    };
    Key(KeyCode::Down);
    ASSERT_EQ(focus().Focused(), rows[0]);
    for (int i = 1; i < 8; ++i) {
        Key(KeyCode::Down);
        ASSERT_EQ(focus().Focused(), rows[i]) << "row " << i;
        EXPECT_TRUE(inView(rows[i])) << "row " << i << " scrolled into view";
    }
    // The position is 1 at the top of the list and 0 at its end.
    EXPECT_LT(list->verticalNormalizedPosition(), 0.01f) << "the list is at its end";
    Key(KeyCode::Return);
    EXPECT_EQ(clicks["Row7"], 1);
    for (int i = 0; i < 7; ++i)
        Key(KeyCode::Up);
    EXPECT_EQ(focus().Focused(), rows[0]);
    EXPECT_GT(list->verticalNormalizedPosition(), 0.99f);
}

}
