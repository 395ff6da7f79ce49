/*
 * Builds the start scene in one pass: first the service objects and the advert confirmation, then
 * the controller, then the canvas with the loading view and the test buttons. The controller's
 * button fields are filled here and read by its Start, which also begins the wait for the main
 * scene. The test buttons are always created; a setting only decides whether they are visible.
 */
#include "scenes/InitScene.h"

#include "common/GameSettings.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "leaderboard/Leaderboard.h"
#include "menu/Proloader.h"
#include "scenes/AdsPanels.h"
#include "scenes/InitController.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "ui/Layout.h"

namespace {

constexpr float TestButtonsTop = 1110.0f;
// With buttons 140 high, a pitch of 160 leaves gaps of 20. The four offsets are 1110, 1270, 1430
// and 1590, the first below the dots, whose box ends at 960 + 120 = 1080.
constexpr float TestButtonPitch = 160.0f;

// The three seconds before the main scene: the game's name over a plain backdrop, and the
// loading dots.
void BuildLoading(GameObject* canvas)
{
    UIFactory::CreateImage(canvas, "Background", nullptr, UIPalette::Panel)->rectTransform().Stretch();
    Text* title =
        Layout::Label(canvas, "TextTitle", "Territories", 120, {0, 700}, {1080, 160}, TextAnchor::MiddleCenter);
    title->color = UIPalette::Gold;
    Layout::Label(canvas, "TextLoading", "Loading", 60, {0, 900}, {1080, 90}, TextAnchor::MiddleCenter);
    Text* dots = Layout::Label(canvas, "Proloader", "", 110, {0, 960}, {1080, 120}, TextAnchor::MiddleCenter);
    // Inactive while the component is added, so Proloader has its text before it wakes.
    dots->gameObject->SetActive(false);
    dots->gameObject->AddComponent<Proloader>()->textLoading = dots;
    dots->gameObject->SetActive(true);
}

}

namespace InitScene {

void Build(World& world)
{
    world.CreateGameObject("Analytics")->AddComponent<Analytics>();
    world.CreateGameObject("AdsManager")->AddComponent<AdsManager>();
    world.CreateGameObject("Leaderboard")->AddComponent<Leaderboard>();
    // Built here once; the canvas is kept across scene loads, so the main scene does not build
    // another.
    AdsPanels::BuildVideoAdConfirm(world);

    GameObject* controllerObject = world.CreateGameObject("InitController");
    auto* controller = controllerObject->AddComponent<InitController>();

    Canvas* canvas = UIFactory::CreateCanvas(world, "Canvas");
    BuildLoading(canvas->gameObject);
    // One parent holds all four buttons, so a single switch shows or hides them together.
    RectTransform* tests = UIFactory::CreateRect(canvas->gameObject, "TestButtons");
    tests->Stretch();
    const Color buttonColor = Color::Rgb(61, 123, 217);
    // Slots, labels and names are parallel: index i in each describes the same button. Adding or
    // moving an entry means changing all three and the loop's count, or a button would carry
    // another's label or action.
    Button** slots[] = {&controller->buttonShowRewaeded, &controller->buttonShowInterstisial,
                        &controller->buttonShowBanner, &controller->buttonHideBanner};
    const char* labels[] = {"Show rewarded", "Show interstitial", "Show banner", "Hide banner"};
    const char* names[] = {"ButtonShowRewarded", "ButtonShowInterstitial", "ButtonShowBanner", "ButtonHideBanner"};
    for (int i = 0; i < 4; ++i) {
        Button* button = UIFactory::CreateButton(tests->gameObject, names[i], labels[i], buttonColor);
        // Below the title and the loading dots, above where the banner shows.
        Layout::Centred(button, TestButtonsTop + TestButtonPitch * static_cast<float>(i), {640, 140});
        *slots[i] = button;
    }
    // The ad test buttons are for development builds: shown only with the AdTestButtons setting.
    const Settings* settings = world.Service<Settings>();
    // Without a settings service the buttons stay hidden.
    tests->gameObject->SetActive(settings && settings->Flag(GameSettings::AdTestButtons));
}

}
