/*
 * Throws the icons out around the start point, then sends them on to the end point. One coroutine
 * paces both passes, while every single movement is handed to a timed action, so movements overlap
 * instead of waiting for one another.
 */
#include "ui/AnimFlyCoins.h"

#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/common.hpp>

void AnimFlyCoins::StartAnim()
{
    if (StartPoint && EndPoint)
        StartRoutine(AnimCoroutine());
}

Routine AnimFlyCoins::AnimCoroutine()
{
    const glm::vec2 start = StartPoint->canvasPosition();
    const glm::vec2 end = EndPoint->canvasPosition();
    for (RectTransform* icon : Coins) {
        icon->gameObject->SetActive(true);
        icon->SetSize(SizeStart);
        icon->SetCanvasPosition(start);
    }
    for (RectTransform* icon : Coins) {
        const glm::vec3 offset = Random::Global().insideUnitSphere();
        MoveIcon(icon, start + glm::vec2(offset.x, offset.y) * AnimRadius, TimeFirstStep, false);
        co_await Seconds{DelayFirstStep};
    }
    // With eight icons and the default delays this pass begins after 8 x 0.05 = 0.4 s, when the
    // first icon's 0.2 s burst is over.
    for (RectTransform* icon : Coins) {
        MoveIcon(icon, end, TimeSecondStep, true);
        co_await Seconds{DelaySecondStep};
    }
    // The last few icons are still on their way: they vanish with the rest.
    for (RectTransform* icon : Coins) {
        icon->gameObject->SetActive(false);
        icon->SetCanvasPosition(start);
    }
}

void AnimFlyCoins::MoveIcon(RectTransform* icon, glm::vec2 to, float seconds, bool resize)
{
    // Read at launch, so the second flight begins wherever the burst left the icon.
    const glm::vec2 from = icon->canvasPosition();
    StaticUtilities::TimedAction(
        this, seconds,
        [this, icon, from, to, resize](float t) {
            // Keeps a t above 1 from carrying the icon past its target.
            const float at = std::min(t, 1.0f);
            icon->SetCanvasPosition(glm::mix(from, to, at));
            if (resize)
                icon->SetSize(glm::mix(SizeStart, SizeEnd, at));
        },
        nullptr, nullptr);
}
