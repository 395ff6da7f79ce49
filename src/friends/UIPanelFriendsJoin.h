#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

class Button;
class FriendsSession;
class GameObject;
class InputField;
class Text;

// Joining a friend's room: the six letters of its code, typed; a code that cannot be one is
// refused here with the reason, and the relay's own answer (no such room, room full) shows as
// it comes.
class UIPanelFriendsJoin : public UIPanel {
public:
    Button* ButtonClose = nullptr;
    Button* ButtonJoin = nullptr;
    InputField* InputCode = nullptr;
    Text* TextMessage = nullptr;
    GameObject* ObjConnecting = nullptr;
    FriendsSession* Session = nullptr;

    void OnButtonJoinClick();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void References(ReferenceVisitor& v) override;

private:
    ButtonListeners listeners{this};
};
