#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

class Camera;
class Painter;

// Base of everything drawn in the world: a tint and a place in the drawing order
// (see SortingLayers). Disabled renderers and inactive objects are not drawn.
class Renderer : public Component {
public:
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(Painter& painter, const Camera& camera) const = 0;
};
