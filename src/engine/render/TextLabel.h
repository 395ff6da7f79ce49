#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

#include <string>

// Text standing in the world (unit counts, names): drawn at the object's position with the
// anchor point there, upright on screen, sized in world units so it zooms with the camera.
// Accepts the same <color> and <b> markup as UI text.
class TextLabel : public Renderer {
public:
    std::string text;
    float size = 0.5f; // height of a line in world units
    bool bold = true;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // A dark rim keeps labels readable on any territory colour; alpha 0 draws none.
    Color outlineColor = Color(0, 0, 0, 0.55f);

    void Draw(Painter& painter, const Camera& camera) const override;

protected:
    void AddShape(LookHash& hash) const override;
};
