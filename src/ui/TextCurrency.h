#pragma once
#include "engine/core/Component.h"

class Text;

// A balance label: shows the player's coins, or crystals when IsPremium, every frame. A reward
// animation takes it over (CanUpdate false) to count it up itself and hands it back after.
class TextCurrency : public Component {
public:
    static constexpr float CountUpSeconds = 1.0f;

    bool CanUpdate = true;
    class Text* Text = nullptr;
    bool IsPremium = false;

    // Credits amount to the balance this label shows at once, then counts the label from the
    // old balance up to the new one over CountUpSeconds and lets it follow the balance again.
    void AddAndCountUp(int amount);

    void Update() override;
    // A label hidden in mid-count would otherwise stay frozen for good.
    void OnDisable() override;

    void References(ReferenceVisitor& v) override { v.Ref("Text", Text); }

private:
    int Balance() const;
    void SetBalance(int value) const;
    void Show(int value) const;
};
