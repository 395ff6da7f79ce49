#pragma once

class World;

// Brings the UI up to date before it is drawn or hit: layout groups (children first), then
// the widgets that follow values (slider fills, field texts, button tints).
class CanvasLayout {
public:
    static void Run(World& world);
};
