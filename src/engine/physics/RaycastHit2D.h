#pragma once
#include <glm/vec2.hpp>

class Collider2D;
class GameObject;

// What a 2D ray cast found: empty (false) when it found nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f}; // world x, y of the hit
    float distance = 0.0f; // along the view axis from the ray's start

    explicit operator bool() const { return collider != nullptr; }
    GameObject* gameObject() const;
};
