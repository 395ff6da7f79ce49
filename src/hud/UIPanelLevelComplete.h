#pragma once
#include "engine/ui/ButtonListeners.h"
#include "ui/UIPanelReward.h"

class BattleReport;
class Button;
class Image;
class Text;

// The campaign win panel: the coin reward (tripled for a video) and how far the current map
// is conquered. The coins are credited only when the panel is left.
class UIPanelLevelComplete : public UIPanelReward {
public:
    static constexpr int LevelsPerMap = 13;

    Text* TextCoins = nullptr;
    Button* ButtonClose = nullptr;
    BattleReport* Report = nullptr; // the battle's timeline and its replay
    Button* ButtonX3 = nullptr;
    Image* ImageFillNewLocation = nullptr;
    Text* TextPercentNewLocation = nullptr;
    int rewardCoins = 0;

    // The coins a win pays with the player's hero's Money perk (a percentage) applied.
    static int WithMoneyPerk(int reward);
    // How much of its map the campaign has conquered when nextLevel is the level to play.
    static float MapProgress(int nextLevel);

    void Show(int reward) override;
    void OnButtonCloseClick();
    void OnButtonX3Click();
    void Close();

    void OnEnable() override;
    void OnDisable() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("TextCoins", TextCoins);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ButtonX3", ButtonX3);
        v.Ref("ImageFillNewLocation", ImageFillNewLocation);
        v.Ref("TextPercentNewLocation", TextPercentNewLocation);
        v.Ref("Report", Report);
    }

private:
    ButtonListeners listeners{this};
};
