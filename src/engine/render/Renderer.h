#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"

#include <string>

class Camera;
class LookHash;
class Painter;

// Base of everything drawn in the world: a tint and a place in the drawing order
// (see SortingLayers). Disabled renderers and inactive objects are not drawn.
class Renderer : public Component {
public:
    Color color = Color::White();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(Painter& painter, const Camera& camera) const = 0;
    // Mixes in everything the picture depends on apart from the camera: the tint, the order,
    // the place in the world and the shape. A layer kept between frames is drawn again as soon as
    // one of its renderers mixes in something else.
    void AddLook(LookHash& hash) const;

protected:
    // What the subclass draws from (its points, sprite, text ...).
    virtual void AddShape(LookHash& hash) const = 0;
};
