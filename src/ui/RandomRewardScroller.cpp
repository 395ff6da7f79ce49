/*
 * Runs a highlight over the shown, unclaimed cells: one step a second while idle, and along
 * AnimCurve during a spin. Showing the wheel resets and reshuffles the cells; Spin then starts
 * ScrollCoroutine, which picks the winner simply by where the highlight stops and hands it to
 * ClaimReward. Both modes share MoveHighlight and CurrentActiveItem, and isAnim keeps Update from
 * stepping during a spin; within this class only OnEnable clears it again.
 */
#include "ui/RandomRewardScroller.h"

#include "common/StaticUtilities.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "ui/AnimFlyCoins.h"
#include "ui/RandomRewardItem.h"
#include "ui/TextCurrency.h"

#include <algorithm>

namespace {

constexpr float IdleStepSeconds = 1.0f;
constexpr float PopScale = 1.226f;

glm::vec3 Uniform(float scale) { return {scale, scale, scale}; }

RectTransform& RectOf(const GameObject& object) { return *object.GetComponent<RectTransform>(); }

// Shown and not yet claimed: a cell the highlight may stop on.
bool IsOpen(const RandomRewardItem& item) { return !item.IsClaimed && item.gameObject->activeSelf(); }

} // namespace

void RandomRewardScroller::Spin()
{
    // With every shown cell claimed the highlight would have nowhere to stop.
    if (std::ranges::any_of(Items, [](const RandomRewardItem* item) { return IsOpen(*item); }))
        StartRoutine(ScrollCoroutine());
}

void RandomRewardScroller::OnEnable()
{
    isAnim = false;
    for (RandomRewardItem* item : Items) {
        item->SetClaimed(false);
        item->SetSelected(false);
    }
    Items = StaticUtilities::Shuffle(Items);
    // Puts the cells on screen in the shuffled order, so the highlight, which walks Items by
    // index, moves along the row instead of jumping about.
    for (RandomRewardItem* item : Items)
        item->gameObject->SetAsLastSibling();
    for (std::size_t i = 0; i < Items.size(); ++i)
        Items[i]->gameObject->SetActive(i < VisibleCells);
}

void RandomRewardScroller::Update()
{
    if (isAnim)
        return;
    timer += Time::deltaTime();
    if (timer >= IdleStepSeconds) {
        timer = 0.0f;
        MoveHighlight();
    }
}

void RandomRewardScroller::MoveHighlight()
{
    const int count = static_cast<int>(Items.size());
    int next = CurrentActiveItem;
    // At most one full round, so it ends even with no open cell. With eight items and the first
    // five shown, a step from 4 skips 5 to 7 and wraps to 0; if 0 is claimed it goes on to 1.
    for (int tries = 0; tries < count; ++tries) {
        next = (next + 1) % count;
        if (IsOpen(*Items[next])) {
            CurrentActiveItem = next;
            break;
        }
    }
    for (int i = 0; i < count; ++i)
        Items[i]->SetSelected(i == CurrentActiveItem);
}

Routine RandomRewardScroller::ScrollCoroutine()
{
    isAnim = true;
    const int count = Random::Global().Range(23, 27);
    for (int i = 0; i < count; ++i) {
        // Progress stays below 1: with 25 steps the last wait is read at 24 / 25 = 0.96.
        co_await Seconds{AnimCurve.Evaluate(static_cast<float>(i) / count)};
        MoveHighlight();
    }
    // One more step follows a full second's pause, so the winner may be read only after it.
    co_await Seconds{1.0f};
    MoveHighlight();

    RandomRewardItem* winner = Items[CurrentActiveItem];
    Tween::Scale(winner->transform(), Uniform(PopScale), 0.5f, Ease::Linear);
    co_await Seconds{0.2f};
    // The burst grows to its own full size while it waits to be shown over the winner.
    ObjParticleWin->transform.localScale = Uniform(0.0f);
    Tween::Scale(ObjParticleWin->transform, Uniform(1.0f), 0.3f, Ease::Linear);
    // Together with the 0.2 before it this makes 0.5 seconds, the length of the cell's pop, so the
    // burst appears as the pop ends.
    co_await Seconds{0.3f};
    RectOf(*ObjParticleWin).SetCanvasPosition(RectOf(*winner->gameObject).canvasPosition());
    ObjParticleWin->SetActive(true);
    co_await Seconds{0.3f};
    co_await ClaimReward(winner);
}

Routine RandomRewardScroller::ClaimReward(RandomRewardItem* item)
{
    const bool crystals = IsCrystalReward(item->Reward);
    AnimFlyCoins* fly = crystals ? AnimCrystals : AnimCoins;
    fly->StartPoint = item->PointAnimFlyStart;
    fly->StartAnim();
    co_await Seconds{1.2f};

    // Marked and credited only after the flight has had its 1.2 seconds. Gems10, for example,
    // flies through AnimCrystals and adds 10 to TextCrystals.
    item->SetClaimed(true);
    (crystals ? TextCrystals : TextCoins)->AddAndCountUp(RewardAmount(item->Reward));
    Tween::Scale(ObjParticleWin->transform, Uniform(0.0f), 0.1f, Ease::Linear);
    Tween::Scale(item->transform(), Uniform(1.0f), 0.5f, Ease::Linear);
    co_await Seconds{0.5f};
    ObjParticleWin->SetActive(false);
    // Raised last, when the cell is already claimed and the amount added, so a listener that looks
    // for open cells sees the new state.
    OnEndAct.Invoke();
}
