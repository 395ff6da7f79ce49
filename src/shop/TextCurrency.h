#pragma once
#include "engine/core/Component.h"

class Text;

// A balance label: shows the player's coins (or crystals) every frame, unless a reward
// animation has taken it over to count up itself.
class TextCurrency : public Component {
public:
    bool CanUpdate = true;
    class Text* Text = nullptr;
    bool IsPremium = false;

    void Update() override;
};
