/*
 * Plays a virtual SDL joystick into Gamepads and reads the outcome as key states through Input.
 * Each helper changes the device and then runs one frame, in which SDL's events go to the pads
 * before the world steps. The tests cover the mapping of buttons and stick to keys, and what
 * happens to held keys when the pad disappears and returns.
 */
#include "engine/input/Gamepads.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/SdlSubsystems.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace {

constexpr float PadFrame = 1.0f / 60.0f;

// A pad plugged in, used and pulled out while the game runs, through SDL's virtual joystick: the
// same events a real one sends, down to the hot-plug ones.
class GamepadsTest : public ::testing::Test {
protected:
    // A fatal failure here skips the test body but not TearDown, so started records whether there
    // is anything to stop.
    void SetUp() override
    {
        world.log.SetEcho(false);
        const std::string error = SdlSubsystems::Start(SDL_INIT_GAMECONTROLLER);
        ASSERT_TRUE(error.empty()) << error;
        started = true;
    }
    void TearDown() override
    {
        // Undoes only what was set up, as a test may end with the pad in or out. The joystick is
        // closed before its device is detached, and the pads are destroyed while SDL's subsystem
        // still runs.
        if (joystick)
            SDL_JoystickClose(joystick);
        if (device >= 0)
            SDL_JoystickDetachVirtual(device);
        pads.reset();
        if (started)
            SdlSubsystems::Stop(SDL_INIT_GAMECONTROLLER);
    }

    void PlugIn()
    {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        // Declaring the full set of axes and buttons lets the helpers use SDL's controller enum
        // values directly as joystick indices.
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Test pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Lets the hot-plug event reach the pads before the test goes on.
        Frame();
    }
    void PullOut()
    {
        SDL_JoystickClose(joystick);
        // Cleared, like device below, so that TearDown doesn't release them a second time.
        joystick = nullptr;
        SDL_JoystickDetachVirtual(device);
        device = -1;
        Frame();
    }

    // What the window does each frame: SDL's events to the pads, then the world's step.
    void Frame()
    {
        // Drains the queue before the step, so a change made just before is visible when Frame
        // returns. GetKeyDown then holds until the next frame, GetKey for as long as the key is
        // held.
        SDL_Event e;
        while (SDL_PollEvent(&e))
            pads->Handle(e, InputSystem::Of(world));
        world.Step(PadFrame);
    }
    void Button(SDL_GameControllerButton button, bool down)
    {
        // This only stores the new state on the device; SDL turns it into an event when the
        // following frame polls.
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
        Frame();
    }
    void Stick(SDL_GameControllerAxis axis, Sint16 value)
    {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
        Frame();
    }

    World world;
    // Held by pointer so that TearDown can destroy it before SDL stops.
    std::unique_ptr<Gamepads> pads = std::make_unique<Gamepads>();
    bool started = false;
    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

TEST_F(GamepadsTest, APadsButtonsAndStickAreTheGamesKeys)
{
    PlugIn();
    ASSERT_EQ(pads->Count(), 1u);

    struct Case {
        SDL_GameControllerButton button;
        KeyCode key;
    };
    for (const Case c : {Case{SDL_CONTROLLER_BUTTON_A, KeyCode::Return}, Case{SDL_CONTROLLER_BUTTON_B, KeyCode::Escape},
                         Case{SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Left},
                         Case{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::Tab}}) {
        Button(c.button, true);
        EXPECT_TRUE(Input::GetKeyDown(c.key)) << KeyCodes::Name(c.key);
        Button(c.button, false);
        EXPECT_FALSE(Input::GetKey(c.key)) << KeyCodes::Name(c.key);
    }
    // One button stands for two keys here: the right shoulder is Tab alone, the left one Tab with
    // Shift held.
    Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Tab) && Input::GetKey(KeyCode::LeftShift)) << "Shift+Tab";
    Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, false);
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftShift));

    // SDL's vertical axis is negative upwards. The steps trace a press at -30000, a hold at -12000
    // without a second press, a jump to 30000 that swaps Up for Down within one frame, and a
    // release at 1000.
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Up)) << "stick up";
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -12000);
    EXPECT_TRUE(Input::GetKey(KeyCode::Up)) << "still held near the edge";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Up)) << "and not pressed again";
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_FALSE(Input::GetKey(KeyCode::Up));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Down)) << "straight over to the other side";
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 1000);
    EXPECT_FALSE(Input::GetKey(KeyCode::Down)) << "back in the dead zone";
}

TEST_F(GamepadsTest, APadPulledOutLetsGoOfItsKeysAndOnePluggedInAgainWorks)
{
    PlugIn();
    // Holds one key by a button and one by the stick, as both must be let go without any release
    // event from the test.
    Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    ASSERT_TRUE(Input::GetKey(KeyCode::Right) && Input::GetKey(KeyCode::Down));
    PullOut();
    EXPECT_EQ(pads->Count(), 0u);
    EXPECT_FALSE(Input::GetKey(KeyCode::Right)) << "a pad gone holds no key";
    EXPECT_FALSE(Input::GetKey(KeyCode::Down));

    // Attaches a fresh virtual device, so this also shows that nothing of the old one blocks it.
    PlugIn();
    EXPECT_EQ(pads->Count(), 1u);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
}

}
