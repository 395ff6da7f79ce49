#pragma once
#include "engine/core/Component.h"

// Chooses which side of the canvas follows the screen. Tablets (2:3 and wider) match 0.4 of the
// way towards the height: the frame gains width and loses some height, and the panels fit to
// what is left. Phones wider than 9:16 match the height, taller ones (the long phones) the width,
// so there the 1080 x 1920 frame stays whole and only gains room.
class CanvasIpad : public Component {
public:
    static constexpr float TabletRatio = 0.66f;
    static constexpr float TabletMatch = 0.4f;

    static float MatchFor(int width, int height);

    void OnEnable() override;
};
