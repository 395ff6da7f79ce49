#pragma once
#include "engine/core/Component.h"

#include <string>

class InputField;

// The nickname used on the score server. A blank name does not stick, and a name with the ban
// marker locks the field.
class PanelLeaderboardName : public Component {
public:
    InputField* InputUserName = nullptr;

    void Start() override; // asks the server for this device's name once
    void OnEnable() override; // the showing steps

    void References(ReferenceVisitor& v) override { v.Ref("InputUserName", InputUserName); }

private:
    void ShowName();
    void OnEndEdit(const std::string& text);
};
