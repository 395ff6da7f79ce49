#pragma once
#include "engine/render/Rect.h"

#include <optional>
#include <vector>

class Canvas;
class Graphic;
class World;

// The visible UI elements in drawing order: canvases by sortingOrder, the elements of each in
// scene order (parents under their children), each with the mask rectangle that cuts it.
class UITree {
public:
    struct Element {
        Graphic* graphic;
        Canvas* canvas;
        std::optional<Rect> clip; // canvas space
    };
    static std::vector<Element> Elements(World& world);
};
