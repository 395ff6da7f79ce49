/*
 * Keeps the view camera together with stored placements for it, and takes a level's settings
 * through Init to place that camera for a battle.
 */
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "world/LevelSettings.h"

class Camera;
class GameObject;

// Drives the view camera; a battle jumps it to its level's camera placement.
class MainCamera : public Component {
public:
    // The class keyword is needed because the member has the same name as its type and hides it.
    class Camera* Camera = nullptr;
    CameraSettins cameraSettinsEarth;
    CameraSettins cameraSettinsEarth3x4;
    CameraSettins cameraSettinsMars;
    CameraSettins cameraSettinsMars3x4;
    float newSize = 0.0f;
    AnimationCurve curve;
    GameObject* HUD = nullptr;
    GameObject* Menu = nullptr;
    bool is3x4 = false;

    void Init(const LevelSettings* levelSettings);
    void SetCameraPosition() { }
    void SetCameraPositionTween() { }
    void SetCamera() { }

    void References(ReferenceVisitor& v) override { v.Ref("Camera", Camera); }
};
