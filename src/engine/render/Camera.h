#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ray.h"
#include "engine/render/Color.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// An orthographic view of the world. The camera sits at its object's position and looks along +z
// (objects with a smaller z are nearer); its object's rotation about z turns the view.
// orthographicSize is half the visible height in world units; the width follows the screen.
// Screen points are pixels of the game view, (0, 0) top-left, y down; world y goes up.
//
// Placement-only cameras (the ones levels and maps carry for the view to copy) are kept disabled:
// main() is the first active and enabled camera of the scene, and it is the one that draws.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Rgb(40, 120, 190);

    static Camera* main();

    void Awake() override;

    float aspect() const; // width / height of the screen
    glm::vec2 ViewSize() const; // visible width and height in world units

    // screen.z is the distance in front of the camera; the result has z = camera z + screen.z.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    // The ray from the screen point at the camera's depth into the world.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    // x, y: pixels; z: the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // World units to pixels at the current size.
    float PixelsPerUnit() const;
};
