/*
 * Builds the advert's screen in code and runs it through its life: Create holds game time, lays
 * out the widgets and reports the opening, Update counts up to the length and reports completion,
 * and the close button reports closing and destroys the object. These reports go out through the
 * callbacks in the presentation. ShowProgress derives the text, bar and close button from elapsed
 * and finished, so it has to run after either changes.
 */
#include "engine/ads/AdOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"

#include <cctype>
#include <cmath>
#include <string>

namespace {
const Color OverlayBackground = Color(0.03f, 0.04f, 0.10f, 0.97f);

// Accepts whichever component the caller holds, since the layout sits on the RectTransform of the
// same object; that object must have one.
void Place(Component* element, glm::vec2 anchor, glm::vec2 position, glm::vec2 size)
{
    element->gameObject->GetComponent<RectTransform>()->Place(anchor, position, size);
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, const Color& color,
            glm::vec2 position, glm::vec2 box, bool bold = false)
{
    Text* label = UIFactory::CreateText(parent, name, text, size, color);
    Place(label, {0.5f, 0.0f}, position, box);
    label->bold = bold;
    return label;
}

std::string Capitals(std::string_view text)
{
    std::string upper(text);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}
}

AdOverlay* AdOverlay::Create(World& world, AdNetwork& network, AdPresentation presentation)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, "AdOverlay", AdNetwork::OverlaySortingOrder);
    world.DontDestroyOnLoad(canvas->gameObject);
    auto* overlay = canvas->gameObject->AddComponent<AdOverlay>();
    // The game stands still under the advert until the overlay is gone.
    Time::Hold(overlay);
    // The presentation and length have to be in place before Build and ShowProgress, which read
    // the format, the clicked callback and the length; OnDestroy needs the network.
    overlay->network = &network;
    overlay->presentation = std::move(presentation);
    overlay->length = overlay->presentation.format == AdFormat::Rewarded ? network.config().rewardedSeconds
                                                                         : network.config().interstitialSeconds;
    overlay->Build();
    overlay->ShowProgress();
    // Runs once the overlay is complete but before Create returns, so the caller does not have the
    // pointer yet.
    if (overlay->presentation.opened)
        overlay->presentation.opened();
    return overlay;
}

void AdOverlay::Build()
{
    GameObject* root = gameObject;
    UIFactory::CreateImage(root, "Backdrop", nullptr, OverlayBackground)->rectTransform().Stretch();

    RectTransform* bar = UIFactory::CreateRect(root, "TopBar");
    bar->Place({0.5f, 0.0f}, {0, 110}, {1032, 140});
    Image* badge = UIFactory::CreatePanel(bar->gameObject, "Badge", UIPalette::Gold);
    Place(badge, {0.0f, 0.5f}, {70, 0}, {140, 80});
    UIFactory::CreateText(badge->gameObject, "Text", "AD", 48, UIPalette::TextDark)->bold = true;
    Text* title = UIFactory::CreateText(bar->gameObject, "Title", "Simulated advert", 52, UIPalette::TextLight,
                                        TextAnchor::MiddleLeft);
    Place(title, {0.0f, 0.5f}, {480, 0}, {600, 100});
    title->bold = true;
    ButtonClose = UIFactory::CreateButton(bar->gameObject, "ButtonClose", "", UIPalette::PanelLight);
    Place(ButtonClose, {1.0f, 0.5f}, {-60, 0}, {120, 120});
    Image* cross = UIFactory::CreateIcon(ButtonClose->gameObject, "Cross", SpriteLibrary::Cross(), 64);
    cross->color = UIPalette::TextLight;
    ButtonClose->onClick.AddListener([this] { Close(); });

    Image* card = UIFactory::CreatePanel(root, "Card", UIPalette::Panel);
    // Room below the countdown only for an advert that offers something to press.
    Place(card, {0.5f, 0.5f}, {0, -40}, {920, presentation.clicked ? 1240.0f : 1090.0f});
    GameObject* c = card->gameObject;
    Label(c, "Format", Capitals(AdFormatName(presentation.format)), 40, UIPalette::TextMuted, {0, 90}, {860, 70}, true);
    Image* art = UIFactory::CreateCircle(c, "Art", UIPalette::Purple, 380);
    Place(art, {0.5f, 0.0f}, {0, 340}, {380, 380});
    UIFactory::CreateIcon(art->gameObject, "Star", SpriteLibrary::Star(), 240);
    Label(c, "Headline", "Castle Bloom", 88, UIPalette::Gold, {0, 610}, {860, 110}, true);
    Label(c, "Tagline", "Grow a kingdom one tile at a time", 46, UIPalette::TextLight, {0, 700}, {860, 70});
    Text* notice = Label(c, "Notice", "A simulated advert: nothing is sold here and no data leaves the game.", 36,
                         UIPalette::TextMuted, {0, 800}, {800, 110});
    notice->lineSpacing = 1.1f;

    ImageProgress = UIFactory::CreateProgressBar(c, "Progress", UIPalette::PanelLight, UIPalette::Purple);
    // The position goes to the parent object, so the bar moves as a whole, while ImageProgress
    // itself is kept for its fillAmount.
    Place(ImageProgress->gameObject->parent()->GetComponent<Image>(), {0.5f, 0.0f}, {0, 900}, {800, 36});
    TextCountdown = Label(c, "TextCountdown", "", 60, UIPalette::TextLight, {0, 975}, {860, 90}, true);

    if (presentation.clicked) {
        ButtonLearnMore = UIFactory::CreateButton(c, "ButtonLearnMore", "Learn more", UIPalette::Blue);
        Place(ButtonLearnMore, {0.5f, 0.0f}, {0, 1130}, {520, 140});
        ButtonLearnMore->onClick.AddListener([this] { presentation.clicked(); });
    }
}

void AdOverlay::Update()
{
    if (finished)
        return;
    elapsed += Time::unscaledDeltaTime();
    // Setting finished first makes completed fire at most once. The frame that ends the countdown
    // still goes on to ShowProgress, which puts up the final text and enables the close button.
    if (elapsed >= length) {
        finished = true;
        if (presentation.completed)
            presentation.completed();
    }
    ShowProgress();
}

void AdOverlay::ShowProgress()
{
    const bool rewarded = presentation.format == AdFormat::Rewarded;
    // Rounding up keeps the count at 1 until the time is really over: with a length of 30 and 7.5
    // elapsed it gives 23, while the bar stands at 0.25. A length of zero gives a full bar instead
    // of a division by zero.
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0f, length - elapsed)));
    ImageProgress->fillAmount = length > 0.0f ? std::min(1.0f, elapsed / length) : 1.0f;
    if (finished) {
        TextCountdown->text = rewarded ? "Reward earned!" : "You can close the advert";
        TextCountdown->color = rewarded ? UIPalette::Green : UIPalette::TextLight;
    } else {
        TextCountdown->text = (rewarded ? "Reward in " : "Close in ") + std::to_string(secondsLeft) + " s";
    }
    // A rewarded video may be left early (it then pays nothing); the others wait for their countdown.
    ButtonClose->gameObject->SetActive(rewarded || finished);
}

void AdOverlay::Close()
{
    // A second press before the object is gone must not report closing twice.
    if (closed)
        return;
    closed = true;
    if (presentation.closed)
        presentation.closed();
    world().Destroy(gameObject);
}

// The hold taken in Create ends here and not in Close, so game time is released and the network
// told even when the object is destroyed by another route; closed is not reported then.
void AdOverlay::OnDestroy()
{
    Time::Release(this);
    network->OverlayGone(this);
}
