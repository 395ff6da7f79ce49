#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ButtonListeners.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"

#include <vector>

class Button;
class GameObject;
class Image;
class Text;

// What a daily mission row and an achievement row share: the title, the progress against the
// target, the reward, the decorations of the three states and the collect button, which is
// wired while the row is shown.
class UIMissionRow : public Component {
public:
    Text* TextTitle = nullptr;
    Text* TextValue = nullptr;
    Text* TextReward = nullptr;
    Image* FillBar = nullptr;
    Button* ButtonCollect = nullptr;
    std::vector<GameObject*> ObjsNotCompleted;
    std::vector<GameObject*> ObjsCompleted;
    std::vector<GameObject*> ObjsCollected;

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextTitle", TextTitle);
        v.Ref("TextValue", TextValue);
        v.Ref("TextReward", TextReward);
        v.Ref("FillBar", FillBar);
        v.Ref("ButtonCollect", ButtonCollect);
        v.Refs("ObjsNotCompleted", ObjsNotCompleted);
        v.Refs("ObjsCompleted", ObjsCompleted);
        v.Refs("ObjsCollected", ObjsCollected);
    }

protected:
    // Draws the record's progress against the catalogue row.
    void Draw(const Progress::Game::Mission& record, const MissionsManager::Mission& row);
    virtual void OnCollectClick() = 0;

private:
    ButtonListeners listeners{this};
};
