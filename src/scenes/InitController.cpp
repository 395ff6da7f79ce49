/*
 * Connects the advert test buttons, then waits in a routine before moving on to the main scene.
 * Start returns at once, so the start scene keeps running during the wait.
 */
#include "scenes/InitController.h"

#include "common/DebugVORN.h"
#include "common/SceneNames.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"

void InitController::Start()
{
    ConnectAdTestButtons();
    StartRoutine(LoadMainScene());
}

void InitController::ConnectAdTestButtons()
{
    // Each button is optional and skipped when null. The ad manager is looked up at the click, not
    // here.
    if (buttonShowRewaeded)
        buttonShowRewaeded->onClick.AddListener([] {
            AdsManager::Instance()->ShowRewarded(
                [](bool rewarded) { DebugVORN::Log(std::string("RE ") + (rewarded ? "True" : "False")); });
        });
    if (buttonShowInterstisial)
        buttonShowInterstisial->onClick.AddListener([] { AdsManager::Instance()->ShowInterstitial(); });
    if (buttonShowBanner)
        buttonShowBanner->onClick.AddListener([] { AdsManager::Instance()->ShowBanner(); });
    if (buttonHideBanner)
        buttonHideBanner->onClick.AddListener([] { AdsManager::Instance()->HideBanner(); });
}

Routine InitController::LoadMainScene()
{
    co_await Seconds{SecondsBeforeMainScene};
    // Logged before the load is requested, while this scene is still the current one.
    Analytics::LogFunnel(Analytics::StartUpFunnelStep);
    world().LoadScene(SceneNames::MainScene);
}
