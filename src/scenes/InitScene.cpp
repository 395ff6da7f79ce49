#include "scenes/InitScene.h"

#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "leaderboard/Leaderboard.h"
#include "scenes/AdsPanels.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "scenes/InitController.h"

namespace InitScene {

void Build(World& world)
{
    world.CreateGameObject("Analytics")->AddComponent<Analytics>();
    world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    world.CreateGameObject("Leaderboard")->AddComponent<Leaderboard>();
    AdsPanels::BuildVideoAdConfirm(world);

    GameObject* controllerObject = world.CreateGameObject("InitController");
    auto* controller = controllerObject->AddComponent<InitController>();

    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    RectTransform* tests = UIFactory::CreateRect(canvas->gameObject, "TestButtons");
    const Color buttonColor = Color::Rgb(61, 123, 217);
    Button** slots[] = {&controller->buttonShowRewaeded, &controller->buttonShowInterstisial,
                        &controller->buttonShowBanner, &controller->buttonHideBanner};
    const char* labels[] = {"Show rewarded", "Show interstitial", "Show banner", "Hide banner"};
    const char* names[] = {"ButtonShowRewarded", "ButtonShowInterstitial", "ButtonShowBanner", "ButtonHideBanner"};
    for (int i = 0; i < 4; ++i) {
        Button* button = UIFactory::CreateButton(tests->gameObject, names[i], labels[i], buttonColor);
        button->gameObject->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {0.0f, -300.0f + 200.0f * i}, {640, 150});
        *slots[i] = button;
    }
    // The ad test buttons are for development builds: shown only with the AdTestButtons setting.
    const Settings* settings = world.Service<Settings>();
    tests->gameObject->SetActive(settings && settings->Flag(Settings::AdTestButtons));
}

}
