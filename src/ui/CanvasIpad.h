#pragma once
#include "engine/core/Component.h"

// Keeps the 1080 x 1920 reference frame whole on every screen shape by choosing which side of
// the canvas follows the screen: screens wider than 9:16 (tablets) match the height, taller ones
// (the long phones) the width. The layout then only gains room, at the sides or above and below.
class CanvasIpad : public Component {
public:
    static float MatchFor(int width, int height);

    void OnEnable() override;
};
