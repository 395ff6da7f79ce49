#include "shop/UIPanelShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/MissionsManager.h"
#include "progress/Progress.h"
#include "services/AdsManager.h"
#include "services/ExternalLink.h"
#include "shop/FreePackCooldown.h"

void UIPanelShop::OnEnable()
{
    listeners.Add(buttonClose, [this] { OnbuttonCloseClick(); });
    listeners.Add(ButtonBuyGemsPackAds, [this] { OnButtonPackGemsAdsClick(); });
    listeners.Add(ButtonBuyCoinsPackAds, [this] { OnButtonPackCoinsAdsClick(); });
    listeners.Add(ButtonDiscord, [this] { OnButtonDiscordClick(); });
    listeners.Add(ButtonRate, [this] { OnButtonRateClick(); });
    Init();
    // Right away as well, so a pack on its cooldown never offers its video button.
    RefreshPacks();
    // The list is laid out before the next drawing; the sparkles are judged on it now.
    Canvas::ForceUpdateCanvases();
    ClipParticles();
}

void UIPanelShop::Init()
{
    if (!IsShown())
        return;
    const Progress::Game& game = Progress::game();
    SetShown(ButtonRate, !game.IsRateShop);
    SetShown(ButtonDiscord, !game.IsDiscordShop);
}

void UIPanelShop::LateUpdate()
{
    timerAds += world().time.unscaledDeltaTime;
    // timerAds keeps growing past the limit, so from then on the packs refresh every frame and the
    // countdown keeps moving.
    if (timerAds > RefreshAfterSeconds)
        RefreshPacks();
    // The list is laid out before the next drawing; the sparkles are judged on it now.
    Canvas::ForceUpdateCanvases();
    ClipParticles();
}

void UIPanelShop::ClipParticles()
{
    if (!rectTopPoint || !rectDownPoint)
        return;
    // Canvas y grows downwards: the top edge has the smaller y.
    const float top = rectTopPoint->canvasPosition().y;
    const float down = rectDownPoint->canvasPosition().y;
    for (RectTransform* particle : particles) {
        const float y = particle->canvasPosition().y;
        // With the edges at 100 and 500, an effect at 300 is shown and one at exactly 100 is
        // hidden.
        SetShown(particle, y > top && y < down);
    }
}

void UIPanelShop::RefreshPacks()
{
    Progress::Game& game = Progress::game();
    RefreshPack({ObjVideoAdAvailable, ObjVideoAdUnavailable, TextVideoAdTimer}, game.TimeShopGemsRewardUsed);
    RefreshPack({ObjVideoAdAvailableCoins, ObjVideoAdUnavailableCoins, TextVideoAdTimerCoins},
                game.TimeShopCoinsRewardUsed);
}

void UIPanelShop::RefreshPack(const PackView& view, DateTime& takenAt) const
{
    const DateTime now = DateTime::Now();
    FreePackCooldown::ClampToNow(takenAt, now);
    const bool available = FreePackCooldown::IsAvailable(takenAt, now);
    SetShown(view.available, available);
    SetShown(view.unavailable, !available);
    if (!available && view.countdown)
        view.countdown->text = FreePackCooldown::CountdownText(takenAt, now);
}

void UIPanelShop::OnButtonPackGemsAdsClick()
{
    // The callback may come after the panel is gone: it touches the record alone.
    AdsManager::Instance()->ShowRewarded([](bool ok) {
        if (ok)
            GrantPack(Progress::game().TimeShopGemsRewardUsed, GemsPackCrystals, 0);
    });
}

void UIPanelShop::OnButtonPackCoinsAdsClick()
{
    AdsManager::Instance()->ShowRewarded([](bool ok) {
        if (ok)
            GrantPack(Progress::game().TimeShopCoinsRewardUsed, 0, CoinsPackCoins);
    });
}

// Serves both packs: the caller passes 0 for the currency its pack does not give. takenAt refers
// to that pack's time in the progress record, so writing it starts the cooldown.
void UIPanelShop::GrantPack(DateTime& takenAt, int crystals, int coins)
{
    Progress::Game& game = Progress::game();
    game.AdsCountToday += 1;
    game.AdsWatchedTotal += 1;
    game.SetCrystals(game.Crystals() + crystals);
    game.SetCoins(game.Coins() + coins);
    takenAt = DateTime::Now();
    if (MissionsManager* missions = MissionsManager::Instance())
        missions->SubmitMission(MissionType::GetFreeCoinsOrCrystals, 1);
}

void UIPanelShop::OnButtonDiscordClick() { OpenRewardLink(DiscordUrl, Progress::game().IsDiscordShop, ButtonDiscord); }

void UIPanelShop::OnButtonRateClick() { OpenRewardLink(RateUrl, Progress::game().IsRateShop, ButtonRate); }

void UIPanelShop::OpenRewardLink(const std::string& url, bool& taken, Button* button)
{
    if (taken)
        return;
    // Paid on the press, whatever becomes of the link; one that cannot open tells the player.
    Progress::Game& game = Progress::game();
    game.SetCrystals(game.Crystals() + LinkRewardCrystals);
    taken = true;
    SetShown(button, false);
    ExternalLink::Open(url);
}
