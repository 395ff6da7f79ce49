#pragma once
#include <glm/vec3.hpp>

// A ray along the view axis (+z) from its origin: what it meets further on has a larger z. The
// camera makes them through points of the screen; ray casts take them.
struct Ray {
    glm::vec3 origin{0.0f};
};
