#pragma once
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEvent.h"

#include <string>
#include <vector>

class GameObject;
class World;

// Routes the pointer through the UI: the top-most element that takes the pointer (a raycast
// target, not masked away, under no CanvasGroup that lets it through) receives it, its handlers
// found from it up through its parents. Keeps the selection, which receives keys and text.
// Owned by the world's InputSystem; reach it with EventSystem::Of(world).
class EventSystem {
public:
    static constexpr float DragThreshold = 10.0f; // screen pixels before a press becomes a drag

    explicit EventSystem(World& world) : world(world) {}
    static EventSystem& Of(World& world);

    // True when the UI took the press (the world then does not get it).
    bool Press(const PointerEvent& event);
    void Drag(const PointerEvent& event);
    void Release(const PointerEvent& event);
    bool Scroll(const PointerEvent& event);
    void UpdateHover(const PointerEvent& event);
    void KeyDown(KeyCode key);
    void TextInput(const std::string& utf8);
    // A whole tap on the object, as if the pointer were over it (scripted presses). False when
    // nothing on it or above it answers a press.
    bool Tap(GameObject* target, const PointerEvent& event);

    // The top-most element under a screen point that takes the pointer, or nullptr.
    GameObject* Raycast(glm::vec2 screen) const;
    GameObject* selected() const { return selectedObject; }
    void SetSelected(GameObject* object);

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
};
