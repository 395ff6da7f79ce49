/*
 * Draws one app by weight whenever the component is enabled, shows only that app's picture, and
 * keeps the choice in app so that a press opens and logs the same one. UpdateImage runs the whole
 * sequence; OnEnable adds the press listener that OnDisable removes, so showing the button again
 * does not make it answer twice.
 */
#include "ui/PromoButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "services/Analytics.h"
#include "services/ExternalLink.h"

void PromoButton::OnEnable()
{
    listeners.Add(Button_, [this] { OnClick(); });
    UpdateImage(true);
}

void PromoButton::RefreshPromo()
{
    allGame = {Fendu, Wexo, Karvo, Plimb, Gorrat};
    // Karvo has no weight: it shows only when no other app is drawn.
    appRarities = {{App::Wexo, 40}, {App::Plimb, 30}, {App::Gorrat, 30}, {App::Fendu, 10}};
}

App PromoButton::GetApp(const std::vector<AppRarity>& apps)
{
    std::int64_t total = 0;
    for (const AppRarity& rarity : apps)
        total += rarity.DropChance;
    // The weights add up to 110. With r = 65 the running sum passes 40 (Wexo) without exceeding r
    // and reaches 70, so Plimb is drawn; an empty list falls through to Karvo.
    const float r = Random::Global().Range(0.0f, static_cast<float>(total));
    std::int64_t sum = 0;
    for (const AppRarity& rarity : apps) {
        sum += rarity.DropChance;
        if (static_cast<float>(sum) > r)
            return rarity.App;
    }
    return App::Karvo;
}

void PromoButton::UpdateImage(bool show)
{
    // Fills allGame and the weights first: ShowGame hides only the pictures listed there.
    RefreshPromo();
    SetShown(Button_, show);
    app = GetApp(appRarities);
    ShowGame(app);
}

void PromoButton::ShowGame(App shown)
{
    for (GameObject* image : allGame)
        SetShown(image, false);
    SetShown(ImageOf(shown), true);
}

GameObject* PromoButton::ImageOf(App shown) const
{
    switch (shown) {
    case App::Wexo:
        return Wexo;
    case App::Fendu:
        return Fendu;
    case App::Karvo:
        return Karvo;
    case App::Plimb:
        return Plimb;
    case App::Gorrat:
        return Gorrat;
    }
    return nullptr;
}

const char* PromoButton::Name(App app)
{
    switch (app) {
    case App::Wexo:
        return "Wexo";
    case App::Fendu:
        return "Fendu";
    case App::Karvo:
        return "Karvo";
    case App::Plimb:
        return "Plimb";
    case App::Gorrat:
        return "Gorrat";
    }
    return "";
}

void PromoButton::OnClick()
{
    ExternalLink::Open(StoreLinks[static_cast<std::size_t>(app)]);
    Analytics::LogEvent("Promo", std::string(Name(app)) + "_ANDROID", "");
}
