#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ButtonListeners.h"

class Button;
class ColorChangePanel;
class GameObject;

// One colour of the colour shop: chosen at once when unlocked, unlocked for good by a rewarded
// video otherwise. The chosen colour's button is the one that cannot be pressed.
class ColorChangeItem : public Component {
public:
    ColorChangePanel* Controller = nullptr;
    int Index = 0; // in the palette
    GameObject* ObjLock = nullptr;
    GameObject* ObjSelected = nullptr;
    ::Button* Button = nullptr;

    void Setup();
    void OnButtonClick();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Controller", Controller);
        v.Ref("ObjLock", ObjLock);
        v.Ref("ObjSelected", ObjSelected);
        v.Ref("Button", Button);
    }

private:
    bool IsUnlocked() const;
    void Choose();

    ButtonListeners listeners{this};
};
