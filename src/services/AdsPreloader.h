#pragma once
#include "engine/core/Component.h"

class GameObject;

// The full-screen "loading advert" overlay, made from the resource "CanvasAdsLoading" the first
// time it is asked for and kept across scene loads.
class AdsPreloader : public Component {
public:
    static constexpr const char* ResourceName = "CanvasAdsLoading";

    GameObject* Root = nullptr;

    // The existing overlay or a new one; null, with an error logged, when the resource is missing.
    static AdsPreloader* Instance();

    void Show();
    void Close();
    void OnDestroy() override;

    void References(ReferenceVisitor& v) override { v.Ref("Root", Root); }
};
