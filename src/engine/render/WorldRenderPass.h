#pragma once

class World;
class Painter;

// Draws the world through the main camera: its background, then every active renderer in
// sorting order (layer, order, farther first, scene order). The background and the kept layers
// (SortingLayers) come from a picture drawn again only when they or the camera change.
class WorldRenderPass {
public:
    static void Draw(World& world, Painter& painter);
};
