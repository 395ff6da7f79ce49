#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"

#include <vector>

class Button;
class GameObject;
class LeaderboardUIItem;
class ScrollRect;
class Text;

// The online leaderboard screen: the server's top list by score or by kills with the player's
// row highlighted and scrolled into view. Shown: wires its buttons and loads the open tab;
// hidden: unwires them.
class LeaderboardUI : public Component {
public:
    static constexpr float LoaderStepSeconds = 0.3f;

    bool IsScore = true;
    ScrollRect* Scroll = nullptr;
    std::vector<LeaderboardUIItem*> Items; // at least 51: the top 50 and the player
    GameObject* ObjLoaded = nullptr;
    GameObject* ObjNotLoaded = nullptr;
    GameObject* ObjLoader = nullptr;
    Text* TextLoader = nullptr; // the loader's dots
    GameObject* ObjBoardReset = nullptr; // shown when the local board was found damaged at start
    Text* TextBoardReset = nullptr;
    Button* ButtonScore = nullptr;
    Button* ButtonKills = nullptr;
    Button* ButtonClose = nullptr;
    GameObject* ObjScoreActive = nullptr;
    GameObject* ObjKillsActive = nullptr;
    GameObject* ObjScore = nullptr;
    GameObject* ObjKills = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Setup();

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Scroll", Scroll);
        v.Refs("Items", Items);
        v.Ref("ObjLoaded", ObjLoaded);
        v.Ref("ObjNotLoaded", ObjNotLoaded);
        v.Ref("ObjLoader", ObjLoader);
        v.Ref("TextLoader", TextLoader);
        v.Ref("ObjBoardReset", ObjBoardReset);
        v.Ref("TextBoardReset", TextBoardReset);
        v.Ref("ButtonScore", ButtonScore);
        v.Ref("ButtonKills", ButtonKills);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ObjScoreActive", ObjScoreActive);
        v.Ref("ObjKillsActive", ObjKillsActive);
        v.Ref("ObjScore", ObjScore);
        v.Ref("ObjKills", ObjKills);
    }

private:
    void ShowBoardReset();
    void OnButtonScoreClick();
    void OnButtonKillsClick();
    Routine Load(bool byScore);
    void ShowRows(bool byScore);

    RoutineHandle loading;
    std::vector<std::pair<Button*, UIEvent<>::Token>> wired;
    int playerIndex = 0;
};
