#include "ui/PanelBelowCurrencyBar.h"

#include "engine/ads/AdBanner.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/UIFactory.h"

namespace {

constexpr float ScreenHeight = 1920.0f;
constexpr float Margin = 10.0f;

}

namespace PanelBelowCurrencyBar {

PanelFrame Build(GameObject* canvas, const std::string& name, const std::string& title, float cardWidth)
{
    const float cardHeight = ScreenHeight - Top - AdBanner::Height - 2 * Margin;
    PanelFrame frame = UIFactory::CreatePanelFrame(canvas, name, title, {cardWidth, cardHeight});
    // The backdrop dims everything below the bar, down to the bottom edge (a banner, when one
    // shows, lies over its strip); the card stays clear of that strip.
    frame.panel->GetComponent<RectTransform>()->Stretch(0, Top, 0, 0);
    frame.card->rectTransform().Place({0.5f, 0.0f}, {0.0f, Margin}, {cardWidth, cardHeight}, {0.5f, 0.0f});
    // On a shorter frame (a tablet's) the card shrinks towards the bar, clear of the banner still.
    frame.card->gameObject->GetComponent<ScaleToFit>()->Gaps = {Screen::ReferenceWidth - cardWidth,
                                                                ScreenHeight - Top - cardHeight};
    return frame;
}

}
