#pragma once
#include "engine/core/Component.h"
#include "world/AISettings.h"

#include <vector>

#include <glm/glm.hpp>

class Area;
class Camera;
class GameObject;

// A saved camera placement.
struct CameraSettins {
    glm::vec3 Position{0.0f};
    float Size = 8.0f;
};

// One level of a map: its areas in battle order and the camera that frames it.
class LevelSettings : public Component {
public:
    std::vector<Area*> Areas;
    std::vector<GameObject*> States; // territory shapes of the level
    glm::vec4 coloeLevel{1.0f};
    CameraSettins cameraSettins;
    std::vector<AISettings> aIsetting; // the battle reads the tuning from the areas instead
    float coef = 1.3f;
    float OriginalSize = 0.0f;
    Camera* CameraForLevel = nullptr;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Areas", Areas);
        v.Refs("States", States);
        v.Ref("CameraForLevel", CameraForLevel);
    }
};
