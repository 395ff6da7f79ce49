/*
 * Builds a hidden set of icons and wires it to an AnimFlyCoins, which the caller gets back and
 * starts when the reward is paid out.
 */
#include "ui/FlyingIconsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "ui/AnimFlyCoins.h"
#include "ui/TextCurrency.h"

namespace {

constexpr int FlyingIcons = 8;
constexpr float LandingSize = 64.0f;

}

namespace FlyingIconsLayout {

AnimFlyCoins* Build(GameObject* parent, const std::string& name, const Sprite& icon, RectTransform* from,
                    TextCurrency* to, float iconSize)
{
    RectTransform* holder = UIFactory::CreateRect(parent, name);
    holder->Stretch();
    auto* fly = holder->gameObject->AddComponent<AnimFlyCoins>();
    fly->StartPoint = from;
    // The flight ends at the label's own rectangle, so the label must exist before this is called.
    fly->EndPoint = to->gameObject->GetComponent<RectTransform>();
    fly->SizeStart = {iconSize, iconSize};
    // Only the second flight changes the size: icons made at 96 would burst out at 96 and shrink
    // to 64 on the way.
    fly->SizeEnd = {LandingSize, LandingSize};
    for (int i = 0; i < FlyingIcons; ++i) {
        Image* coin = UIFactory::CreateIcon(holder->gameObject, "Icon" + std::to_string(i), icon, iconSize);
        fly->Coins.push_back(&coin->rectTransform());
        // Kept hidden until the animation activates them at its start.
        coin->gameObject->SetActive(false);
    }
    return fly;
}

}
