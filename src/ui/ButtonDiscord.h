#pragma once
#include "engine/core/Component.h"
#include "engine/ui/ButtonListeners.h"

#include <string>

class Button;
class GameObject;

// The community button: opens the community invite; its reward marker shows until the invite
// has been opened once, and stays hidden across restarts.
class ButtonDiscord : public Component {
public:
    Button* Button_ = nullptr;
    GameObject* ObjReward = nullptr; // optional
    std::string InviteUrl; // from the settings

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("Button_", Button_);
        v.Ref("ObjReward", ObjReward);
    }

private:
    void OnClick();
    void RefreshMarker() const;

    ButtonListeners listeners{this};
};
