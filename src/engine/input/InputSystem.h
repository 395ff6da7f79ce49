#pragma once
#include "engine/core/World.h"
#include "engine/input/InputEvent.h"
#include "engine/input/UiInputRouter.h"
#include "engine/input/WorldPointerRouter.h"

#include <set>
#include <string>
#include <vector>

// The input of one world: events queued by the window or by a simulation are applied at the
// start of each frame, before any Update, and pointer events are routed (UI first, then world
// colliders). Input reads its state; the UI's router routes inside the canvases. Made on first use:
// InputSystem::Of(world).
class InputSystem : public FrameSystem {
public:
    explicit InputSystem(World& world);
    static InputSystem& Of(World& world);

    void Queue(InputEvent event);
    void BeforeUpdate() override;

    glm::vec2 pointerPosition{0.0f};
    bool pointerHeld = false;
    bool pointerDown = false; // this frame
    bool pointerUp = false; // this frame
    float scrollDelta = 0.0f; // this frame
    std::string typed; // this frame
    std::set<KeyCode> keysHeld;
    std::set<KeyCode> keysDown;
    std::set<KeyCode> keysUp;

private:
    UiInputRouter* Ui() const { return world.System<UiInputRouter>(); }
    void Apply(const InputEvent& event);
    void Tap(const std::string& path);
    PointerEvent MakePointerEvent(glm::vec2 position);

    World& world;
    std::vector<InputEvent> queue;
    WorldPointerRouter worldRouter;
    glm::vec2 pressPosition{0.0f};
    bool pressTakenByUi = false;
};
