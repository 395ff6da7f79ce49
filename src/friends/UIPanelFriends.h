#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

class Button;
class FriendsSession;
class GameObject;
class Text;

// "Play with friends": make a room and read its code to the others, or join one by its code.
class UIPanelFriends : public UIPanel {
public:
    Button* ButtonClose = nullptr;
    Button* ButtonCreate = nullptr;
    Button* ButtonJoin = nullptr;
    Text* TextMessage = nullptr;
    GameObject* ObjConnecting = nullptr;
    FriendsSession* Session = nullptr;

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }
    void Update() override;
    void References(ReferenceVisitor& v) override;

private:
    ButtonListeners listeners{this};
};
