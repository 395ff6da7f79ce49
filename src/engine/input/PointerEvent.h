#pragma once
#include <glm/vec2.hpp>

// One pointer event as handlers see it. Positions are pixels of the game view (Screen).
struct PointerEvent {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f}; // where the current press began
    glm::vec2 delta{0.0f}; // movement since the last event
    float scrollDelta = 0.0f; // wheel steps, positive away from the player (scroll up)
};
