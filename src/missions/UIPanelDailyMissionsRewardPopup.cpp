/*
 * Shows the contents of a tapped chest in a single pop-up that is moved to that chest, and hides
 * it on the next press.
 */
#include "missions/UIPanelDailyMissionsRewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "missions/UIPanelDailyMissionsChestItem.h"

#include <string>

void UIPanelDailyMissionsRewardPopup::Setup(const UIPanelDailyMissionsChestItem* chest, int coins, int crystals)
{
    TextCoins->text = std::to_string(coins);
    TextCrystals->text = std::to_string(crystals);
    RectTransform* own = gameObject->GetComponent<RectTransform>();
    const glm::vec2 at = chest->gameObject->GetComponent<RectTransform>()->canvasPosition();
    // Only x follows the chest. The pop-up keeps its own height, so it slides along one line from
    // chest to chest.
    own->SetCanvasPosition({at.x, own->canvasPosition().y});
    gameObject->SetActive(true);
}

void UIPanelDailyMissionsRewardPopup::Update()
{
    // Checks for the press itself, not for a button being held, so a finger still down from an
    // earlier tap does not close it.
    if (Input::GetMouseButtonDown(0))
        gameObject->SetActive(false);
}
