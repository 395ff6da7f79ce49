/*
 * Turns queued input events into per-frame state and routed pointer calls. Queue only stores an
 * event; BeforeUpdate clears the last frame's edges, applies the batch in arrival order through
 * Apply, then refreshes hover. A press is offered to the UI first and to the world router only
 * when refused. pressTakenByUi remembers the outcome, so the release goes to the same side and
 * drags are sent only for a press the UI took.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Log.h"

InputSystem::InputSystem(World& world) : world(world), worldRouter(world) { }

InputSystem& InputSystem::Of(World& world) { return world.SystemOrAdd<InputSystem>(); }

void InputSystem::Queue(InputEvent event) { queue.push_back(std::move(event)); }

// Call this before pointerPosition is overwritten, since delta is measured from it: a move from
// (10, 10) to (14, 9) gives (4, -1).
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
    // A moved-from vector has unspecified contents, so it is emptied explicitly before handlers
    // can queue more.
    queue.clear();
    bool pointerSeen = false;
    for (const InputEvent& e : events) {
        Apply(e);
        pointerSeen = pointerSeen || e.kind == InputEvent::Kind::PointerMove ||
                      e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerUp;
    }
    // Hover follows the pointer once a frame, not per motion event.
    if (UiInputRouter* ui = Ui(); ui && pointerSeen)
        ui->UpdateHover(MakePointerEvent(pointerPosition));
}

void InputSystem::Apply(const InputEvent& e)
{
    switch (e.kind) {
    case InputEvent::Kind::PointerMove: {
        const PointerEvent event = MakePointerEvent(e.position);
        pointerPosition = e.position;
        if (UiInputRouter* ui = Ui(); ui && pointerHeld && pressTakenByUi)
            ui->Drag(event);
        break;
    }
    case InputEvent::Kind::PointerDown: {
        if (pointerHeld)
            break; // a second button while one is held is not a new touch
        // Set before the event is built, so that it carries this press's start and not the
        // previous one's.
        pressPosition = e.position;
        const PointerEvent event = MakePointerEvent(e.position);
        pointerPosition = e.position;
        pointerHeld = true;
        pointerDown = true;
        UiInputRouter* ui = Ui();
        pressTakenByUi = ui && ui->Press(event);
        if (!pressTakenByUi)
            worldRouter.Press(event);
        break;
    }
    case InputEvent::Kind::PointerUp: {
        // A release without a press changes nothing, not even pointerPosition.
        if (!pointerHeld)
            break;
        const PointerEvent event = MakePointerEvent(e.position);
        pointerPosition = e.position;
        pointerHeld = false;
        // A press and release in one batch leave both pointerDown and pointerUp set, with
        // pointerHeld false.
        pointerUp = true;
        if (!pressTakenByUi)
            worldRouter.Release(event);
        else if (UiInputRouter* ui = Ui())
            ui->Release(event);
        break;
    }
    case InputEvent::Kind::Scroll: {
        scrollDelta += e.scroll;
        PointerEvent event = MakePointerEvent(e.position);
        event.scrollDelta = e.scroll;
        if (UiInputRouter* ui = Ui())
            ui->Scroll(event);
        break;
    }
    case InputEvent::Kind::KeyDown: {
        // insert reports true only for a key not yet held. A key the UI takes still counts as
        // held, so its KeyUp reaches keysUp.
        const bool first = keysHeld.insert(e.key).second;
        UiInputRouter* ui = Ui();
        // Repeats of a held key reach the UI too (text fields, the focus).
        const bool taken = ui && ui->KeyDown(e.key, !first);
        if (first && !taken)
            keysDown.insert(e.key);
        break;
    }
    case InputEvent::Kind::KeyUp:
        if (keysHeld.erase(e.key))
            keysUp.insert(e.key);
        break;
    case InputEvent::Kind::Text:
        typed += e.text;
        if (UiInputRouter* ui = Ui())
            ui->TextInput(e.text);
        break;
    case InputEvent::Kind::Tap:
        Tap(e.text);
        break;
    }
}

// Leaves pointerHeld and the press and release flags alone. A missing object, a missing router and
// a refused tap end in the same warning.
void InputSystem::Tap(const std::string& path)
{
    GameObject* target = world.Find(path);
    UiInputRouter* ui = Ui();
    if (!target || !ui || !ui->Tap(target, MakePointerEvent(pointerPosition)))
        Log::Warning("[Input] nothing to press at '" + path + "'");
}
