#pragma once
#include "engine/core/Component.h"

class Button;

// Runs the start scene: the services that live for the whole run come up here, and three
// seconds later the main scene is loaded.
class InitController : public Component {
public:
    static constexpr float SecondsBeforeMainScene = 3.0f;

    // Test buttons for the ad formats, connected to the ad manager at start; the normal build
    // keeps them hidden.
    Button* buttonShowRewaeded = nullptr;
    Button* buttonShowInterstisial = nullptr;
    Button* buttonShowBanner = nullptr;
    Button* buttonHideBanner = nullptr;

    void Start() override;

    void References(ReferenceVisitor& v) override
    {
        v.Ref("buttonShowRewaeded", buttonShowRewaeded);
        v.Ref("buttonShowInterstisial", buttonShowInterstisial);
        v.Ref("buttonShowBanner", buttonShowBanner);
        v.Ref("buttonHideBanner", buttonHideBanner);
    }

private:
    void ConnectAdTestButtons();
    Routine LoadMainScene();
};
