/*
 * Turns a campaign win into a coin amount and a map progress display, then leads back through the
 * HUD. Show works out the final amount once and keeps it in rewardCoins, which both payout buttons
 * use. Each button passes Close to the payout as its callback, so leaving the panel follows from
 * paying.
 */
#include "hud/UIPanelLevelComplete.h"

#include "battle/GameplayManager.h"
#include "engine/core/MathUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/Perk.h"
#include "hud/HUD.h"
#include "progress/Progress.h"
#include "progress/UpgradeRules.h"
#include "pvp/WinCoinsPayout.h"
#include "services/AdsManager.h"

#include <string>

// Money is a percentage on top: with 25, a reward of 90 gives 1.25 * 90 = 112.5, and rounding
// halves to even makes it 112.
int UIPanelLevelComplete::WithMoneyPerk(int reward)
{
    const UnitDataDetails& hero = GameplayManager::Instance()->Roster.PlayerAbilitiesData;
    if (!hero.HasPerk(Perk::Money))
        return reward;
    return MathUtil::RoundToIntHalfEven((hero.Money / 100.0 + 1.0) * reward);
}

// With 13 levels a map, nextLevel 5 gives 5/13, nextLevel 13 gives 1 and nextLevel 0, a fresh
// campaign, gives 0.
float UIPanelLevelComplete::MapProgress(int nextLevel)
{
    const int conquered = nextLevel % LevelsPerMap;
    // Level 0 of a map after a won level means the map before it was just finished.
    if (conquered == 0 && nextLevel > 0)
        return 1.0f;
    return static_cast<float>(conquered) / LevelsPerMap;
}

void UIPanelLevelComplete::Show(int reward)
{
    // The perk is applied and rounded first, and the profit upgrade then works on that result.
    rewardCoins = UpgradeRules::WithProfit(WithMoneyPerk(reward), Progress::game().UpgradeProfit);
    if (TextCoins)
        TextCoins->text = std::to_string(rewardCoins);
    UIPanel::Show();
    // CurrentLevel must already be the level after the one just won, or the bar lags by a level.
    const float progress = MapProgress(Progress::game().CurrentLevel);
    if (ImageFillNewLocation)
        ImageFillNewLocation->fillAmount = progress;
    if (TextPercentNewLocation)
        TextPercentNewLocation->text = std::to_string(MathUtil::RoundToIntHalfEven(progress * 100.0)) + "%";
}

void UIPanelLevelComplete::OnEnable()
{
    listeners.Add(ButtonClose, [this] { OnButtonCloseClick(); });
    listeners.Add(ButtonX3, [this] { OnButtonX3Click(); });
}

void UIPanelLevelComplete::OnDisable() { listeners.RemoveAll(); }

void UIPanelLevelComplete::OnButtonCloseClick()
{
    WinCoinsPayout::Pay(rewardCoins, [this] { Close(); });
}

void UIPanelLevelComplete::OnButtonX3Click()
{
    WinCoinsPayout::PayTripleForVideo(rewardCoins, [this] { Close(); });
}

void UIPanelLevelComplete::Close()
{
    Hide();
    AdsManager::Instance()->TryToShowInterstitial();
    // The way back is the HUD's: menu in (which saves), HUD out, board cleared, world repainted.
    HUD::Instance()->Close();
}
