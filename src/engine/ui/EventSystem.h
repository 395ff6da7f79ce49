#pragma once
#include "engine/core/World.h"
#include "engine/input/UiInputRouter.h"
#include "engine/ui/KeyFocus.h"

#include <string>
#include <vector>

// Routes the pointer through the UI: the top-most element that takes the pointer (a raycast
// target, not masked away, under no CanvasGroup that lets it through) receives it, its handlers
// found from it up through its parents. Keeps the selection, which receives keys and text.
// One per world, made when the first canvas wakes; reach it with EventSystem::Of(world).
class EventSystem : public FrameSystem, public UiInputRouter {
public:
    static constexpr float DragThreshold = 10.0f; // screen pixels before a press becomes a drag

    explicit EventSystem(World& world) : world(world), focus(world, *this) { }
    static EventSystem& Of(World& world);

    bool Press(const PointerEvent& event) override;
    void Drag(const PointerEvent& event) override;
    void Release(const PointerEvent& event) override;
    bool Scroll(const PointerEvent& event) override;
    void UpdateHover(const PointerEvent& event) override;
    // The selected text field takes keys; else they may move the focus.
    bool KeyDown(KeyCode key, bool repeat) override;
    void TextInput(const std::string& utf8) override;
    // The tap lands on the middle of the target's rectangle when it has one.
    bool Tap(GameObject* target, const PointerEvent& event) override;

    // The top-most element under a screen point that takes the pointer, or nullptr.
    GameObject* Raycast(glm::vec2 screen) const;
    GameObject* selected() const { return selectedObject; }
    void SetSelected(GameObject* object);

    KeyFocus& Focus() { return focus; }
    void AfterLateUpdate() override { focus.AfterFrame(); }

private:
    bool Alive(GameObject* object) const;
    void BeginPress(GameObject* hit, const PointerEvent& event);

    World& world;
    GameObject* pressTarget = nullptr;
    GameObject* dragTarget = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* selectedObject = nullptr;
    std::vector<GameObject*> hoverChain;
    KeyFocus focus;
};
