/*
 * Answers the game's input questions from the current world's InputSystem, and lets scripted input
 * in by queueing events on that same system. Reads fall back to zero, false or empty text when
 * there is no world or no input system. The Simulate calls change no state here: they build an
 * InputEvent and queue it.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace {
// Reading creates nothing: a world without input simply has no pointer and no keys.
const InputSystem* State() { return World::HasCurrent() ? World::Current().System<InputSystem>() : nullptr; }

// Unlike the reads, sending needs a world: Current asserts that one exists.
void Send(InputEvent event) { InputSystem::Of(World::Current()).Queue(std::move(event)); }

void SendPointer(InputEvent::Kind kind, glm::vec2 at)
{
    // The move goes first, so the pointer is already at the spot when the button event follows.
    Send({InputEvent::Kind::PointerMove, at, 0.0f, KeyCode::None, {}});
    Send({kind, at, 0.0f, KeyCode::None, {}});
}
}

glm::vec2 Input::mousePosition() { return State() ? State()->pointerPosition : glm::vec2(0.0f); }
// Button 0 is the one pointer button known here; any other number gives false.
bool Input::GetMouseButtonDown(int button) { return button == 0 && State() && State()->pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && State() && State()->pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State() && State()->pointerUp; }
float Input::mouseScrollDelta() { return State() ? State()->scrollDelta : 0.0f; }
bool Input::GetKey(KeyCode key) { return State() && State()->keysHeld.contains(key); }
bool Input::GetKeyDown(KeyCode key) { return State() && State()->keysDown.contains(key); }
bool Input::GetKeyUp(KeyCode key) { return State() && State()->keysUp.contains(key); }
std::string Input::inputString() { return State() ? State()->typed : std::string(); }

void Input::SimulatePointerMove(glm::vec2 screen)
{
    Send({InputEvent::Kind::PointerMove, screen, 0.0f, KeyCode::None, {}});
}
void Input::SimulatePointerDown(glm::vec2 screen) { SendPointer(InputEvent::Kind::PointerDown, screen); }
void Input::SimulatePointerUp(glm::vec2 screen) { SendPointer(InputEvent::Kind::PointerUp, screen); }
void Input::SimulateScroll(glm::vec2 screen, float steps)
{
    Send({InputEvent::Kind::PointerMove, screen, 0.0f, KeyCode::None, {}});
    // The steps travel in the event's float field, which the other events leave at 0.
    Send({InputEvent::Kind::Scroll, screen, steps, KeyCode::None, {}});
}
void Input::SimulateKeyDown(KeyCode key) { Send({InputEvent::Kind::KeyDown, {}, 0.0f, key, {}}); }
void Input::SimulateKeyUp(KeyCode key) { Send({InputEvent::Kind::KeyUp, {}, 0.0f, key, {}}); }
void Input::SimulateText(const std::string& utf8) { Send({InputEvent::Kind::Text, {}, 0.0f, KeyCode::None, utf8}); }
// The path rides in the string field that Text uses for typed characters, and no position is
// given.
void Input::SimulateTap(const std::string& path) { Send({InputEvent::Kind::Tap, {}, 0.0f, KeyCode::None, path}); }
