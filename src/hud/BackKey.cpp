#include "hud/BackKey.h"

#include "battle/AreaCursor.h"
#include "battle/GameplayManager.h"
#include "engine/ads/AdOverlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <string_view>

namespace {

// A panel is a backdrop holding its "Card"; these leave it, by their scene names.
constexpr std::string_view CardName = "Card";
constexpr std::array<std::string_view, 2> BackButtonNames{"ButtonClose", "ButtonContinue"};

bool Usable(const Button* button)
{
    return button && button->gameObject->activeInHierarchy() && button->IsInteractable();
}

int SortingOrderOf(const GameObject& object)
{
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->sortingOrder : 0;
}

Button* BackButtonOf(const GameObject& card)
{
    for (std::string_view name : BackButtonNames)
        if (const GameObject* child = card.Find(name))
            if (Button* button = child->GetComponent<Button>(); Usable(button))
                return button;
    return nullptr;
}

}

Button* BackKey::Target() const
{
    if (world().FindObjectOfType<AdOverlay>())
        return nullptr;
    // Objects come in scene order, so the last card shown on the highest canvas is drawn on top.
    const GameObject* top = nullptr;
    int topOrder = 0;
    for (const RectTransform* rect : world().FindObjectsOfType<RectTransform>()) {
        const GameObject* card = rect->gameObject;
        if (card->name != CardName)
            continue;
        const int order = SortingOrderOf(*card);
        if (!top || order >= topOrder) {
            top = card;
            topOrder = order;
        }
    }
    if (top)
        return BackButtonOf(*top);
    if (!GameplayManager::Instance()->IsGameActive)
        return nullptr;
    for (Button* battle : {ButtonPause, ButtonPVPRetreat})
        if (Usable(battle))
            return battle;
    return nullptr;
}

void BackKey::Update()
{
    if (!Input::GetKeyDown(KeyCode::Escape))
        return;
    Button* button = Target();
    // In a running battle the key first lets go of the keys' pick; the next one pauses.
    const bool overPanel = button && button != ButtonPause && button != ButtonPVPRetreat;
    if (!overPanel && AreaCursor::HasInstance() && AreaCursor::Instance()->CancelPick())
        return;
    if (button)
        button->onClick.Invoke();
}
