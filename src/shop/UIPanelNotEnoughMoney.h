#pragma once
#include "engine/ui/ButtonListeners.h"
#include "engine/ui/UIPanel.h"

#include <functional>

class Button;

// The pop-up of a hero upgrade the coins do not reach: coins for a video, or the way to the shop.
class UIPanelNotEnoughMoney : public UIPanel {
public:
    static constexpr int VideoCoins = 200;

    Button* ButtonMoneyAds = nullptr;
    Button* ButtonShop = nullptr;
    Button* ButtonClose = nullptr;
    UIPanel* ObjShop = nullptr;
    // The heroes panel's hand-back once the video has paid (its one video-assisted upgrade).
    std::function<void()> OnUsedOneFreeUpgrade;

    void OnButtonShopClick();
    void OnButtonMoneyAdsClick();

    void OnEnable() override;
    void OnDisable() override { listeners.RemoveAll(); }

    void References(ReferenceVisitor& v) override
    {
        v.Ref("ButtonMoneyAds", ButtonMoneyAds);
        v.Ref("ButtonShop", ButtonShop);
        v.Ref("ButtonClose", ButtonClose);
        v.Ref("ObjShop", ObjShop);
        v.Ref("OnUsedOneFreeUpgrade", OnUsedOneFreeUpgrade);
    }

private:
    ButtonListeners listeners{this};
};
