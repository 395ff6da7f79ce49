#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

class Camera;
class LevelSettings;

// One world map: its levels in campaign order and the camera that shows all of it.
class Map : public Component {
public:
    std::string OutlinePrefab; // template of a territory outline
    std::vector<LevelSettings*> Levels;
    std::vector<std::string> SpritesBG;
    std::vector<std::string> SpritesOutline;
    Camera* CameraMap = nullptr;

    void References(ReferenceVisitor& v) override
    {
        v.Refs("Levels", Levels);
        v.Ref("CameraMap", CameraMap);
    }
};
