#pragma once
#include "engine/core/Component.h"

#include <string>

class GameObject;
class Image;
class Text;

// One row of the league table: medal or place, name, score, and the flag or the player's mark.
class PVPLeaderboardItem : public Component {
public:
    GameObject* ObjPlayer = nullptr;
    Image* ImageFlag = nullptr;
    GameObject* ObjPlace1 = nullptr;
    GameObject* ObjPlace2 = nullptr;
    GameObject* ObjPlace3 = nullptr;
    Text* TextPlace = nullptr;
    Text* TextName = nullptr;
    Text* TextScore = nullptr;

    void Setup(int place, const std::string& name, int score, bool isPlayer, int country);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ObjPlayer", ObjPlayer);
        v.Ref("ImageFlag", ImageFlag);
        v.Ref("ObjPlace1", ObjPlace1);
        v.Ref("ObjPlace2", ObjPlace2);
        v.Ref("ObjPlace3", ObjPlace3);
        v.Ref("TextPlace", TextPlace);
        v.Ref("TextName", TextName);
        v.Ref("TextScore", TextScore);
    }
};
