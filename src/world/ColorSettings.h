#pragma once
#include <glm/vec4.hpp>

// One palette entry: how a group looks on the board. RGBA floats in [0, 1].
struct ColorSettings {
    glm::vec4 colorArea{1.0f}; // territory with no units; also the drag arrow's tint
    glm::vec4 colorAreaFull{1.0f}; // territory at its cap; the HUD fill bars
    glm::vec4 colorBuilding{1.0f}; // tower flag
    glm::vec4 colorFighter{1.0f}; // unit body
};
