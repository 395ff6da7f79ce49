#pragma once
#include "engine/core/Component.h"

class Camera;
class MapSettings;

// A tool run on demand: glides the view to one level of a map and dims the other levels, the
// ones before it less than the ones after it.
class CameraTransitionBetweenLevels : public Component {
public:
    static constexpr float GlideSeconds = 0.5f;
    static constexpr float AlphaBefore = 0.5f;
    static constexpr float AlphaAfter = 0.15f;

    Camera* MainCamera = nullptr;
    MapSettings* Map = nullptr;
    int CurrentMap = 0;

    void Setup();
};
