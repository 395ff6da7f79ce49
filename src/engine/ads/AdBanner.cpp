/*
 * Draws the banner advert as a fixed strip built once and then only switched on or off. Create
 * makes the canvas and the component, and Build fills in the strip with its badge, art and texts.
 * After that LateUpdate asks the network which banner is on screen, so loading, hiding or
 * destroying one needs no call to this class.
 */
#include "engine/ads/AdBanner.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"

AdBanner* AdBanner::Create(World& world, AdNetwork& network)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, "AdBanner", AdNetwork::BannerSortingOrder);
    world.DontDestroyOnLoad(canvas->gameObject);
    auto* banner = canvas->gameObject->AddComponent<AdBanner>();
    // Must be set before the LateUpdate below, which reads it without a test, as it does the Strip
    // that Build sets. The network has to outlive this component.
    banner->network = &network;
    banner->Build();
    // Settles the strip's visibility at once instead of leaving it to the next frame.
    banner->LateUpdate();
    return banner;
}

void AdBanner::Build()
{
    Image* strip = UIFactory::CreateImage(gameObject, "Strip", nullptr, UIPalette::Field);
    strip->rectTransform().Place({0.5f, 1.0f}, {0, 0}, {1080, Height}, {0.5f, 1.0f});
    Strip = strip->gameObject;

    Image* badge = UIFactory::CreatePanel(Strip, "Badge", UIPalette::Gold);
    badge->rectTransform().Place({0.0f, 0.5f}, {80, 0}, {100, 60});
    UIFactory::CreateText(badge->gameObject, "Text", "AD", 36, UIPalette::TextDark)->bold = true;
    Image* art = UIFactory::CreateCircle(Strip, "Art", UIPalette::Purple, 104);
    art->rectTransform().Place({0.0f, 0.5f}, {210, 0}, {104, 104});
    UIFactory::CreateIcon(art->gameObject, "Star", SpriteLibrary::Star(), 64);
    Text* headline =
        UIFactory::CreateText(Strip, "Headline", "Castle Bloom", 48, UIPalette::TextDark, TextAnchor::MiddleLeft);
    headline->rectTransform().Place({0.0f, 0.0f}, {660, 50}, {700, 64});
    headline->bold = true;
    Text* note = UIFactory::CreateText(Strip, "Notice", "Simulated banner advert", 34, UIPalette::TextMuted,
                                       TextAnchor::MiddleLeft);
    note->rectTransform().Place({0.0f, 0.0f}, {660, 106}, {700, 50});
}

// Switches the child strip and not the object that carries this component.
void AdBanner::LateUpdate() { Strip->SetActive(network->BannerOnScreen() != nullptr); }
