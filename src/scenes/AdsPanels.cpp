/*
 * Builds the two cards shown around video adverts. Both use CardOverBackdrop, which hides a Root
 * under the canvas, so the component on the canvas object can stay active while nothing is seen.
 * The confirmation is built at once and survives scene loads. The loading overlay is only
 * registered as a template, and its canvas is made when the world instantiates it.
 */
#include "scenes/AdsPanels.h"

#include "common/GameSettings.h"
#include "engine/core/World.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingDots.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "leaderboard/ScoreServerAddress.h"
#include "scoreserver/ScoreProtocol.h"
#include "services/AdsPreloader.h"
#include "services/PanelVideoAdConfirm.h"

namespace AdsPanels {

namespace {
// A hidden Root over a dimmed backdrop with a rounded card in the middle.
Image* CardOverBackdrop(GameObject* canvas, GameObject*& root, glm::vec2 cardSize)
{
    // Backdrop and card both hang under Root, so switching that one object shows or hides them
    // together. Root goes back through the reference, straight into the component's field.
    RectTransform* rootRect = UIFactory::CreateRect(canvas, "Root");
    rootRect->Stretch();
    root = rootRect->gameObject;
    UIFactory::CreateImage(root, "Backdrop", nullptr, UIPalette::Backdrop)->rectTransform().Stretch();
    Image* card = UIFactory::CreatePanel(root, "Card", UIPalette::Panel);
    card->rectTransform().Place({0.5f, 0.5f}, {0, 0}, cardSize);
    root->SetActive(false);
    return card;
}

Text* CardText(GameObject* card, const char* name, float size, float y, float height)
{
    // Starts empty, for the caller or the panel to fill. The y offset is measured down from the
    // card's top edge.
    Text* text = UIFactory::CreateText(card, name, "", size, UIPalette::TextLight);
    text->rectTransform().Place({0.5f, 0.0f}, {0, y}, {820, height});
    return text;
}

// The switch lives beside the score server's scripts, under the same address rules.
void FillSwitchAddress(World& world, PanelVideoAdConfirm& panel)
{
    // Without a settings service the panel keeps its default address fields.
    const Settings* settings = world.Service<Settings>();
    if (!settings)
        return;
    std::string problem;
    // The panel gets either an address with its certificate setting or the reason there is no
    // address, not both.
    if (auto server = ScoreServerAddress::From(settings->String(GameSettings::ScoreServerHost), &problem)) {
        panel.SwitchAddress = server->Root(ScoreProtocol::ConfirmSwitch);
        panel.SwitchCertificates = settings->String(GameSettings::ScoreServerCertificate);
    } else {
        panel.SwitchAddressProblem = problem;
    }
}

// A purple button with a play triangle before its label: what a video pays for.
Button* VideoButton(GameObject* parent, const char* name, const char* label)
{
    Button* button = UIFactory::CreateButton(parent, name, label, UIPalette::Purple);
    // The inset of 130 on the left keeps the label clear of the triangle.
    UIFactory::LabelOf(*button)->rectTransform().Stretch(130, 8, 30, 8);
    Image* play = UIFactory::CreateIcon(button->gameObject, "Play", SpriteLibrary::Triangle(), 64);
    play->rectTransform().Place({0.0f, 0.5f}, {90, 0}, {64, 64});
    // The triangle sprite points up; a quarter turn clockwise makes it point right, as a play sign
    // does.
    play->transform().localEulerAngles.z = -90.0f;
    return button;
}
}

void BuildVideoAdConfirm(World& world)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, "CanvasAdsConfirm", ConfirmSortingOrder);
    // The start scene builds this canvas, and the main scene that replaces it still needs the
    // panel.
    world.DontDestroyOnLoad(canvas->gameObject);
    GameObject* holder = canvas->gameObject;
    // Filled before it wakes: the panel reads its switch as soon as it is up.
    holder->SetActive(false);
    auto* panel = holder->AddComponent<PanelVideoAdConfirm>();
    FillSwitchAddress(world, *panel);
    // The card is assembled while the holder is inactive, and Root is written directly into the
    // panel.
    Image* card = CardOverBackdrop(canvas->gameObject, panel->Root, {920, 700});
    GameObject* c = card->gameObject;
    panel->TextTitle = CardText(c, "TextTitle", 64, 110, 100);
    panel->TextTitle->bold = true;
    panel->TextInfo = CardText(c, "TextInfo", 46, 290, 220);
    panel->ButtonConfirm = VideoButton(c, "ButtonConfirm", "Watch");
    panel->ButtonConfirm->gameObject->GetComponent<RectTransform>()->Place({0.5f, 1.0f}, {0, -130}, {560, 150});
    panel->ButtonClose = UIFactory::CreateCloseButton(c);
    // Wakes the panel only now that its address, texts and buttons are all set. Root stays hidden,
    // so nothing shows yet.
    holder->SetActive(true);
}

void RegisterLoadingOverlay(World& world)
{
    // The lambda captures nothing and works on the world it is handed, so it can run long after
    // this function has returned.
    world.RegisterTemplate(AdsPreloader::ResourceName, [](World& w, GameObject* parent) {
        Canvas* canvas = UIFactory::CreateCanvas(w, AdsPreloader::ResourceName, LoadingSortingOrder);
        // A parent is optional; without one the canvas stays at the top level.
        if (parent)
            canvas->gameObject->SetParent(parent, false);
        auto* preloader = canvas->gameObject->AddComponent<AdsPreloader>();
        Image* card = CardOverBackdrop(canvas->gameObject, preloader->Root, {720, 360});
        Text* title = CardText(card->gameObject, "TextLoading", 56, 110, 90);
        title->text = "Loading advert";
        title->bold = true;
        LoadingDots::Create(card->gameObject, "Dots", UIPalette::Purple, 44)
            ->gameObject->GetComponent<RectTransform>()
            ->Place({0.5f, 0.0f}, {0, 250}, {220, 66});
        return canvas->gameObject;
    });
}

}
