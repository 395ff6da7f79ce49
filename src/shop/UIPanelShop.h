#pragma once
#include "common/DateTime.h"
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

#include <string>
#include <vector>

class Button;
class GameObject;
class RectTransform;
class Text;

// Free currency: a crystals pack and a coins pack, each paid by a video and back 30 minutes after
// it was last taken, and two one-time crystal rewards for opening the community invite and the
// store page. Its sparkles show only inside the visible window of its scrolling content.
class UIPanelShop : public UIPanel {
public:
    static constexpr int GemsPackCrystals = 5;
    static constexpr int CoinsPackCoins = 300;
    static constexpr int LinkRewardCrystals = 10;
    // Until the panel has been shown this long the packs keep the look the scene gave them.
    static constexpr float RefreshAfterSeconds = 0.5f;

    Button* buttonClose = nullptr;
    Button* ButtonBuyGemsPackAds = nullptr;
    Button* ButtonBuyCoinsPackAds = nullptr;
    GameObject* ObjVideoAdAvailable = nullptr;
    GameObject* ObjVideoAdUnavailable = nullptr;
    Text* TextVideoAdTimer = nullptr;
    GameObject* ObjVideoAdAvailableCoins = nullptr;
    GameObject* ObjVideoAdUnavailableCoins = nullptr;
    Text* TextVideoAdTimerCoins = nullptr;
    Button* ButtonDiscord = nullptr;
    Button* ButtonRate = nullptr;
    // The effects inside the scrolling content, and the edges of its visible window.
    std::vector<RectTransform*> particles;
    RectTransform* rectTopPoint = nullptr;
    RectTransform* rectDownPoint = nullptr;
    // The community invite and the game's store page, from the settings.
    std::string DiscordUrl;
    std::string RateUrl;

    void Init();
    void OnButtonPackGemsAdsClick();
    void OnButtonPackCoinsAdsClick();
    void OnButtonDiscordClick();
    void OnButtonRateClick();
    void OnbuttonCloseClick() { Hide(); }

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }
    void LateUpdate() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("buttonClose", buttonClose);
        v.Ref("ButtonBuyGemsPackAds", ButtonBuyGemsPackAds);
        v.Ref("ButtonBuyCoinsPackAds", ButtonBuyCoinsPackAds);
        v.Ref("ObjVideoAdAvailable", ObjVideoAdAvailable);
        v.Ref("ObjVideoAdUnavailable", ObjVideoAdUnavailable);
        v.Ref("TextVideoAdTimer", TextVideoAdTimer);
        v.Ref("ObjVideoAdAvailableCoins", ObjVideoAdAvailableCoins);
        v.Ref("ObjVideoAdUnavailableCoins", ObjVideoAdUnavailableCoins);
        v.Ref("TextVideoAdTimerCoins", TextVideoAdTimerCoins);
        v.Ref("ButtonDiscord", ButtonDiscord);
        v.Ref("ButtonRate", ButtonRate);
        v.Refs("particles", particles);
        v.Ref("rectTopPoint", rectTopPoint);
        v.Ref("rectDownPoint", rectDownPoint);
    }

private:
    // The available and cooling-down looks of one pack.
    struct PackView {
        GameObject* available;
        GameObject* unavailable;
        Text* countdown;
    };

    // Pays a finished video: the currency, the time taken, the counters and the mission.
    static void GrantPack(DateTime& takenAt, int crystals, int coins);
    void RefreshPack(const PackView& view, DateTime& takenAt) const;
    void RefreshPacks();
    // An effect is active exactly while it lies strictly between the two edges.
    void ClipParticles();
    // Pays once on the press, then opens the link.
    void OpenRewardLink(const std::string& url, bool& taken, Button* button);

    ButtonListeners listeners{this};
    float timerAds = 0.0f;
};
