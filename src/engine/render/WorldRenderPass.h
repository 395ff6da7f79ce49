#pragma once
#include <cstddef>

class World;
class Painter;

// Draws the world through the main camera: its background, then every active renderer in
// sorting order (layer, order, farther first, scene order). The background and the kept layers
// (SortingLayers) come from a picture drawn again only when they or the camera change.
class WorldRenderPass {
public:
    // Returns how many renderers were drawn over the kept layers' picture.
    static std::size_t Draw(World& world, Painter& painter);
};
