#pragma once
#include "engine/render/Renderer.h"

#include <glm/vec2.hpp>

class Sprite;

// A sprite in the world, centred on its pivot at the object's position, turned and scaled with
// the object's transform and tinted by color.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    // Size in world units before the transform's scale; zero takes the sprite's own size.
    glm::vec2 size{0.0f};
    // The point of the sprite at the object's position: (0, 0) bottom-left, (1, 1) top-right.
    glm::vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    glm::vec2 DrawSize() const;
    void Draw(Painter& painter, const Camera& camera) const override;

protected:
    void AddShape(LookHash& hash) const override;
};
