#pragma once
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

class Component;
class GameObject;
class RectTransform;
class Transform;

// Short animations of positions, scales and values over game time (scaled, so a pause holds
// them). A tween belongs to the object it moves and dies with it.
class Tween {
public:
    static TweenHandle MoveLocal(Transform& target, glm::vec3 to, float seconds, Ease ease = Ease::OutQuad);
    static TweenHandle Move(Transform& target, glm::vec3 worldTo, float seconds, Ease ease = Ease::OutQuad);
    static TweenHandle Scale(Transform& target, glm::vec3 to, float seconds, Ease ease = Ease::OutQuad);
    static TweenHandle MoveAnchored(RectTransform& target, glm::vec2 to, float seconds, Ease ease = Ease::OutQuad);
    // Any float, handed to apply each frame; it belongs to owner's object.
    static TweenHandle Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply,
                             Ease ease = Ease::OutQuad);
    // Every tween of the object.
    static void Kill(GameObject& target);
    static std::size_t ActiveCount();
};
