#pragma once
#include "engine/core/Component.h"

class AnimFlyCoins;
class Text;
class TextCurrency;

// The payout of a ready chest: it covers the panel while the coins and crystals fly to the
// balances, credits them 1.5 s after the tap together with the chest's flag, and closes at 2.9 s.
class UIPanelDailyMissionsChestRewardPanel : public Component {
public:
    Text* TextCoins = nullptr;
    Text* TextCrystals = nullptr;
    TextCurrency* CurrencyCoins = nullptr;
    TextCurrency* CurrencyCrystals = nullptr;
    AnimFlyCoins* AnimCoins = nullptr;
    AnimFlyCoins* AnimCrystals = nullptr;

    // Ignored while a payout is playing, so a chest cannot be paid twice.
    void Setup(int index, int coins, int crystals);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextCoins", TextCoins);
        v.Ref("TextCrystals", TextCrystals);
        v.Ref("CurrencyCoins", CurrencyCoins);
        v.Ref("CurrencyCrystals", CurrencyCrystals);
        v.Ref("AnimCoins", AnimCoins);
        v.Ref("AnimCrystals", AnimCrystals);
    }

private:
    Routine ShowRewardCoroutine(int index, int coins, int crystals);
};
