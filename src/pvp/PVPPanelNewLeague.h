#pragma once
#include "engine/ui/UIPanel.h"
#include "pvp/PVPLeagueGameObject.h"

#include <map>
#include <vector>

class AnimFlyCoins;
class Text;
class TextCurrency;

// The promotion panel: the new league's badge and reward, which flies to the balances and is
// credited 1.5 s after the panel shows. A press anywhere afterwards closes it.
class PVPPanelNewLeague : public UIPanel {
public:
    static constexpr float FlyDelay = 0.3f;
    static constexpr float CreditDelay = 1.2f;
    static constexpr float CloseDelay = 1.1f;

    std::vector<PVPLeagueGameObject> LeagueBadges;
    Text* TextCoins = nullptr;
    Text* TextCrystals = nullptr;
    Text* TextLeagueName = nullptr;
    AnimFlyCoins* AnimCoins = nullptr;
    AnimFlyCoins* AnimCrystals = nullptr;
    TextCurrency* CurrencyCoins = nullptr;
    TextCurrency* CurrencyCrystals = nullptr;

    // The reward of each league one can be promoted into.
    static const std::map<PVPLeague, int> CoinsReward;
    static const std::map<PVPLeague, int> CrystalsReward;

    void Setup(int newLeague);

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextCoins", TextCoins);
        v.Ref("TextCrystals", TextCrystals);
        v.Ref("TextLeagueName", TextLeagueName);
        v.Ref("AnimCoins", AnimCoins);
        v.Ref("AnimCrystals", AnimCrystals);
        v.Ref("CurrencyCoins", CurrencyCoins);
        v.Ref("CurrencyCrystals", CurrencyCrystals);
        PVPLeagueGameObject::References(v, LeagueBadges);
    }

private:
    Routine Reward(int coins, int crystals);
};
