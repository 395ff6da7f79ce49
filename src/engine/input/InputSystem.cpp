#include "engine/input/InputSystem.h"

InputSystem::InputSystem(World& world) : world(world), worldRouter(world) {}

InputSystem& InputSystem::Of(World& world) { return world.SystemOrAdd<InputSystem>(); }

void InputSystem::Queue(InputEvent event) { queue.push_back(std::move(event)); }

PointerEvent InputSystem::MakePointerEvent(glm::vec2 position)
{
    PointerEvent e;
    e.position = position;
    e.pressPosition = pressPosition;
    e.delta = position - pointerPosition;
    return e;
}

void InputSystem::BeforeUpdate()
{
    pointerDown = false;
    pointerUp = false;
    scrollDelta = 0.0f;
    typed.clear();
    keysDown.clear();
    keysUp.clear();
    // Events queued while handlers run wait for the next frame.
    std::vector<InputEvent> events = std::move(queue);
    queue.clear();
    for (const InputEvent& e : events)
        Apply(e);
}

void InputSystem::Apply(const InputEvent& e)
{
    switch (e.kind) {
    case InputEvent::Kind::PointerMove:
        pointerPosition = e.position;
        break;
    case InputEvent::Kind::PointerDown: {
        if (pointerHeld)
            break; // a second button while one is held is not a new touch
        pressPosition = e.position;
        const PointerEvent event = MakePointerEvent(e.position);
        pointerPosition = e.position;
        pointerHeld = true;
        pointerDown = true;
        worldRouter.Press(event);
        break;
    }
    case InputEvent::Kind::PointerUp: {
        if (!pointerHeld)
            break;
        const PointerEvent event = MakePointerEvent(e.position);
        pointerPosition = e.position;
        pointerHeld = false;
        pointerUp = true;
        worldRouter.Release(event);
        break;
    }
    case InputEvent::Kind::Scroll:
        scrollDelta += e.scroll;
        break;
    case InputEvent::Kind::KeyDown:
        if (keysHeld.insert(e.key).second)
            keysDown.insert(e.key);
        break;
    case InputEvent::Kind::KeyUp:
        if (keysHeld.erase(e.key))
            keysUp.insert(e.key);
        break;
    case InputEvent::Kind::Text:
        typed += e.text;
        break;
    }
}
