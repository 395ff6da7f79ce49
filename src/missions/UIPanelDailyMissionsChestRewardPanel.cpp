/*
 * Plays the payout of one chest as a timed routine. The object's active state doubles as the lock:
 * Setup turns it on and refuses to start while it is on, and the routine's last step turns it off.
 */
#include "missions/UIPanelDailyMissionsChestRewardPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "progress/Progress.h"
#include "ui/AnimFlyCoins.h"
#include "ui/TextCurrency.h"

#include <string>

void UIPanelDailyMissionsChestRewardPanel::Setup(int index, int coins, int crystals)
{
    if (gameObject->activeSelf())
        return;
    // Switched on before the routine starts, so a second tap is already refused during the first
    // wait.
    gameObject->SetActive(true);
    TextCoins->text = std::to_string(coins);
    TextCrystals->text = std::to_string(crystals);
    StartRoutine(ShowRewardCoroutine(index, coins, crystals));
}

Routine UIPanelDailyMissionsChestRewardPanel::ShowRewardCoroutine(int index, int coins, int crystals)
{
    co_await Seconds{0.3f};
    AnimCoins->StartAnim();
    AnimCrystals->StartAnim();
    co_await Seconds{1.2f};
    // No wait separates the two credits from the flag below, so the routine cannot be suspended
    // with the chest paid but not yet marked.
    CurrencyCrystals->AddAndCountUp(crystals);
    CurrencyCoins->AddAndCountUp(coins);
    std::vector<bool>& flags = Progress::game().CollectedDailyMissionReward;
    if (static_cast<std::size_t>(index) < flags.size())
        flags[static_cast<std::size_t>(index)] = true;
    co_await Seconds{1.1f};
    co_await Seconds{0.3f};
    gameObject->SetActive(false);
}
