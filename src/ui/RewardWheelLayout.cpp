/*
 * Builds the wheel's objects and wires them into a RandomRewardScroller, which does all the moving
 * afterwards. Build makes the root, a row of eight cells, the burst and the two icon flights,
 * while BuildCell assembles one cell and stores the parts its RandomRewardItem switches. The root
 * stays inactive until everything is connected, because the scroller's OnEnable shuffles the cells
 * and hides those beyond the fifth. The balance labels come from the caller; the scroller keeps
 * pointers to them to pay the reward.
 */
#include "ui/RewardWheelLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleBurst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "ui/FlyingIconsLayout.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/RandomRewardItem.h"
#include "ui/RandomRewardScroller.h"
#include "ui/TextCurrency.h"

#include <string>

namespace {

constexpr glm::vec2 CellSize{176.0f, 230.0f};
constexpr float IconSize = 104.0f;

// Four coin cells and four crystal cells, so any five shown hold at least one of each kind. Keep
// at least RandomRewardScroller::VisibleCells entries, or the row has gaps.
constexpr RandomReward Cells[] = {RandomReward::Coins100, RandomReward::Gems5,    RandomReward::Coins150,
                                  RandomReward::Gems10,   RandomReward::Coins200, RandomReward::Gems15,
                                  RandomReward::Coins150, RandomReward::Gems5};

RandomRewardItem* BuildCell(GameObject* row, int index, RandomReward reward)
{
    Image* background = UIFactory::CreatePanel(row, "Cell" + std::to_string(index), UIPalette::PanelLight);
    background->rectTransform().sizeDelta = CellSize;
    auto* cell = background->gameObject->AddComponent<RandomRewardItem>();
    cell->Reward = reward;

    Image* selected = UIFactory::CreatePanel(background->gameObject, "ObjSelected", UIPalette::Gold);
    selected->raycastTarget = false;
    // Reaches 10 beyond the cell on every side, which makes it 250 high, exactly the wheel's
    // height. The inner panel, inset by 14, leaves a gold frame of that width: 10 outside the cell
    // and 4 over it.
    selected->rectTransform().Stretch(-10, -10, -10, -10);
    Image* inner = UIFactory::CreatePanel(selected->gameObject, "Inner", UIPalette::PanelLight);
    inner->raycastTarget = false;
    inner->rectTransform().Stretch(14, 14, 14, 14);
    cell->ObjSelected = selected->gameObject;
    cell->ObjSelected->SetActive(false);

    const bool crystals = IsCrystalReward(reward);
    Image* icon = UIFactory::CreateIcon(background->gameObject, "Icon", crystals ? GameArt::Crystal() : GameArt::Coin(),
                                        IconSize);
    // The icon takes 30 to 134 from the cell's top and the amount 146 to 216, within the cell's
    // height of 230. Both are created after the highlight so that its inner panel does not cover
    // them.
    Layout::Centred(icon, 30, glm::vec2(IconSize));
    cell->PointAnimFlyStart = &icon->rectTransform();
    Text* amount = Layout::Label(background->gameObject, "TextAmount", std::to_string(RewardAmount(reward)), 52,
                                 {0, 146}, {CellSize.x, 70}, TextAnchor::MiddleCenter);
    amount->color = crystals ? UIPalette::Purple : UIPalette::Gold;

    // Created last so that it veils the icon and the amount as well.
    Image* claimed = UIFactory::CreatePanel(background->gameObject, "ObjClaimed", UIPalette::Panel.WithAlpha(0.7f));
    claimed->rectTransform().Stretch();
    Image* check = UIFactory::CreateIcon(claimed->gameObject, "Check", SpriteLibrary::Check(), 96);
    check->color = UIPalette::Green;
    cell->ObjClaimed = claimed->gameObject;
    cell->ObjClaimed->SetActive(false);
    return cell;
}

// Quick steps at first, slowing sharply towards the end.
AnimationCurve SlowingDown()
{
    AnimationCurve curve;
    // The wait before a step grows from 0.04 seconds at the start to 0.09 at 60% of the spin and
    // towards 0.42 at its end.
    curve.AddKey({0.0f, 0.04f, 0.0f, 0.05f});
    curve.AddKey({0.6f, 0.09f, 0.2f, 0.2f});
    curve.AddKey({1.0f, 0.42f, 1.6f, 0.0f});
    return curve;
}

}

namespace RewardWheelLayout {

RandomRewardScroller* Build(GameObject* parent, glm::vec2 topLeft, TextCurrency* coins, TextCurrency* crystals)
{
    RectTransform* root = UIFactory::CreateRect(parent, "RandomRewardScroller");
    Layout::At(root, topLeft, Size);
    // Must come before the scroller is added: its OnEnable would otherwise run with Items still
    // empty.
    root->gameObject->SetActive(false);
    auto* scroller = root->gameObject->AddComponent<RandomRewardScroller>();
    scroller->AnimCurve = SlowingDown();

    RectTransform* row = UIFactory::CreateRect(root->gameObject, "Cells");
    row->Stretch();
    auto* flow = row->gameObject->AddComponent<HorizontalLayoutGroup>();
    // Five cells of 176 take 880 of the 960, and the remaining 80 make four gaps of 20.
    flow->spacing =
        (Size.x - RandomRewardScroller::VisibleCells * CellSize.x) / (RandomRewardScroller::VisibleCells - 1);
    flow->expandAcross = false;
    int index = 0;
    for (RandomReward reward : Cells)
        scroller->Items.push_back(BuildCell(row->gameObject, index++, reward));

    // A child of the root rather than of the row, where the layout group would space it like
    // another cell.
    auto* burst = UIFactory::CreateRect(root->gameObject, "ObjParticleWin")->gameObject->AddComponent<ParticleBurst>();
    burst->rectTransform().sizeDelta = CellSize;
    burst->color = UIPalette::Gold;
    burst->loop = true;
    burst->count = 18;
    scroller->ObjParticleWin = burst->gameObject;
    scroller->ObjParticleWin->SetActive(false);

    scroller->TextCoins = coins;
    scroller->TextCrystals = crystals;
    // Each spin points the flight at the winning cell before it starts.
    scroller->AnimCoins =
        FlyingIconsLayout::Build(root->gameObject, "AnimCoins", GameArt::Coin(), nullptr, coins, IconSize);
    scroller->AnimCrystals =
        FlyingIconsLayout::Build(root->gameObject, "AnimCrystals", GameArt::Crystal(), nullptr, crystals, IconSize);
    root->gameObject->SetActive(true);
    return scroller;
}

}
