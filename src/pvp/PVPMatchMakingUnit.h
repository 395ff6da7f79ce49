#pragma once
#include "engine/core/Component.h"

#include <string>

class GameObject;
class Image;
class Text;

// One player card of the matchmaking panel: searching, or showing who was found.
class PVPMatchMakingUnit : public Component {
public:
    GameObject* ObjPlayer = nullptr;
    Text* TextPlayerName = nullptr;
    Text* TextLevel = nullptr;
    Image* MeshRenderer_ = nullptr; // the hero's figure
    GameObject* ObjLoading = nullptr;
    GameObject* ObjScore = nullptr;
    Image* ImageFlag = nullptr;

    void SetWaiting();
    // colorID is carried along but not shown.
    void Setup(const std::string& name, const std::string& heroID, int level, int colorID, int country);
    void SetPlayer();

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ObjPlayer", ObjPlayer);
        v.Ref("TextPlayerName", TextPlayerName);
        v.Ref("TextLevel", TextLevel);
        v.Ref("MeshRenderer_", MeshRenderer_);
        v.Ref("ObjLoading", ObjLoading);
        v.Ref("ObjScore", ObjScore);
        v.Ref("ImageFlag", ImageFlag);
    }
};
