#pragma once
#include "engine/core/Component.h"

#include <string>

class GameObject;
class Text;

// One row of the leaderboard screen: place, name, value and the player's highlight.
class LeaderboardUIItem : public Component {
public:
    Text* TextIndex = nullptr;
    Text* TextName = nullptr;
    Text* TextScore = nullptr;
    GameObject* ObjPlyer = nullptr;

    void Setup(const std::string& index, const std::string& name, int score, bool isPlayer);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextIndex", TextIndex);
        v.Ref("TextName", TextName);
        v.Ref("TextScore", TextScore);
        v.Ref("ObjPlyer", ObjPlyer);
    }
};
