#pragma once
#include "engine/ads/AdNetwork.h"
#include "engine/core/Component.h"

class Button;
class GameObject;
class Image;
class Text;

// A full-screen advert of the simulated network: plainly marked as simulated, with a countdown
// and a progress bar, drawn above every canvas and taking the pointer while it is up. A rewarded
// video can be closed at any time and pays only when its countdown has run out; an interstitial
// or app-open advert can be closed once its countdown has run. The video runs on the unscaled
// clock: a paused game does not hold it up.
// Scene paths: "AdOverlay/TopBar/ButtonClose", "AdOverlay/Card/ButtonLearnMore".
class AdOverlay : public Component {
public:
    static AdOverlay* Create(World& world, AdNetwork& network, AdPresentation presentation);

    Button* ButtonClose = nullptr;
    Button* ButtonLearnMore = nullptr; // only when the advert can be clicked
    Text* TextCountdown = nullptr;
    Image* ImageProgress = nullptr;

    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowProgress();
    void Close();

    AdNetwork* network = nullptr;
    AdPresentation presentation;
    float length = 0.0f;
    float elapsed = 0.0f;
    bool finished = false;
    bool closed = false;
};
