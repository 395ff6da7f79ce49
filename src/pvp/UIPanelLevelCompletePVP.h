#pragma once
#include "engine/ui/ButtonListeners.h"
#include "ui/UIPanelReward.h"

#include <cstdint>
#include <functional>
#include <optional>

class BattleReport;
class Button;
class RandomRewardScroller;
class Text;

// The PvP victory panel: the rating gain, the reward wheel (one free spin, one more for a video)
// and the coins of the match, paid when the panel closes; under the wheel, the match's report.
class UIPanelLevelCompletePVP : public UIPanelReward {
public:
    using UIPanelReward::Show;
    static constexpr float CloseOfferSeconds = 2.0f;

    Text* TextWinScore = nullptr;
    Text* TextCoins = nullptr;
    Button* ButtonClose = nullptr; // offered after the first spin
    Button* ButtonCloseNext = nullptr; // offered after the second
    Button* ButtonSpin = nullptr;
    Button* ButtonSpinAgain = nullptr;
    Button* ButtonX3 = nullptr;
    RandomRewardScroller* RewardScroller = nullptr;
    BattleReport* Report = nullptr; // the match's timeline and its replay
    // The HUD's way back to the menu, filled by the scene.
    std::function<void()> CloseBattle;
    int rewardCoins = 0;
    int scrollID = 0;
    bool second_spin = false;

    // Applies the win to the rating at once, before any button is pressed.
    void Show(int reward) override;
    void OnButtonSpinClick();
    void OnButtonSpinAgainClick();
    void OnButtonCloseClick();
    void OnButtonX3Click();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextWinScore", TextWinScore);
        v.Ref("TextCoins", TextCoins);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ButtonCloseNext", ButtonCloseNext);
        v.Ref("ButtonSpin", ButtonSpin);
        v.Ref("ButtonSpinAgain", ButtonSpinAgain);
        v.Ref("ButtonX3", ButtonX3);
        v.Ref("RewardScroller", RewardScroller);
        v.Ref("Report", Report);
        v.Ref("CloseBattle", CloseBattle);
    }

private:
    void OnSpinEnded();
    void StartSpin();
    void Close();
    Routine OfferClose();

    ButtonListeners listeners{this};
    std::optional<std::uint64_t> spinEndToken;
};
