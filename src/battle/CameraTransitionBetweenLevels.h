#pragma once
#include "engine/core/Component.h"

class Camera;
class MapSettings;

// A designer's tool, run on demand: glides the view to one level of the world controller's list
// and dims the others, earlier levels less than later ones.
class CameraTransitionBetweenLevels : public Component {
public:
    static constexpr float GlideSeconds = 0.5f;
    static constexpr float AlphaBefore = 0.5f;
    static constexpr float AlphaCurrent = 1.0f;
    static constexpr float AlphaAfter = 0.15f;

    Camera* MainCamera = nullptr; // the view camera
    MapSettings* Map = nullptr; // whose levelSettings are walked
    int CurrentMap = 0; // index of the level to show

    void Setup();

    void References(ReferenceVisitor& v) override
    {
        v.Ref("MainCamera", MainCamera);
        v.Ref("Map", Map);
    }
};
