#pragma once

class World;
class Painter;

// Draws every canvas over the world, after bringing its layout up to date.
class CanvasRenderPass {
public:
    static void Draw(World& world, Painter& painter);
};
