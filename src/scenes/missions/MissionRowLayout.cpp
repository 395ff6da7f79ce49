/*
 * Builds the widgets of one mission row and hands them to the row component as its references.
 * RowObject makes the background panel and gives it its place and size; Fill reads that size back
 * from the row's object and lays everything out from it, so the size has to be set before Fill
 * runs. Creation order matters too: later children lie over earlier ones, which puts the completed
 * tint behind the texts and the collected veil over the whole row.
 */
#include "scenes/missions/MissionRowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "missions/UIMissionRow.h"
#include "scenes/layout/Layout.h"

#include <string>

namespace {

constexpr float ButtonWidth = 200.0f;
constexpr float RewardWidth = 150.0f;
constexpr float Inset = 22.0f;

}

namespace MissionRowLayout {

GameObject* RowObject(GameObject* parent, int index, glm::vec2 topLeft, glm::vec2 size)
{
    Image* background = UIFactory::CreatePanel(parent, "Row" + std::to_string(index), UIPalette::Row);
    Layout::At(background, topLeft, size);
    return background->gameObject;
}

void Fill(UIMissionRow& row, const Sprite& rewardIcon, const Color& rewardColor)
{
    GameObject* object = row.gameObject;
    const glm::vec2 size = object->GetComponent<RectTransform>()->size();
    // What is left for the texts after the reward, the button and three insets: a row 900 wide
    // gives 900 - 200 - 150 - 66 = 484.
    const float textWidth = size.x - ButtonWidth - RewardWidth - 3 * Inset;

    Image* frame = UIFactory::CreatePanel(object, "ObjCompleted", UIPalette::Green.WithAlpha(0.28f));
    // The tint covers the whole row, so it must not take the clicks meant for the button.
    frame->raycastTarget = false;
    frame->rectTransform().Stretch();
    row.ObjsCompleted = {frame->gameObject};

    row.TextTitle = Layout::Label(object, "TextTitle", "", 40, {Inset, 6}, {textWidth, size.y * 0.5f});
    row.TextTitle->bestFit = true;
    row.FillBar = UIFactory::CreateProgressBar(object, "FillBar", UIPalette::Panel, UIPalette::Blue);
    // FillBar is the moving part; its parent is the bar's background, and that is what gets
    // placed.
    Layout::At(row.FillBar->gameObject->parent()->GetComponent<Image>(), {Inset, size.y * 0.58f},
               {textWidth * 0.62f, 34});
    // The value shares the text column with the bar: it starts 12 after the bar's 62 % and ends
    // where the title ends.
    row.TextValue = Layout::Label(object, "TextValue", "", 34, {Inset + textWidth * 0.62f + 12, size.y * 0.5f},
                                  {textWidth * 0.38f - 12, size.y * 0.5f - 4});
    row.TextValue->bestFit = true;

    const float rewardX = size.x - ButtonWidth - RewardWidth - Inset;
    Image* icon = UIFactory::CreateIcon(object, "IconReward", rewardIcon, 60);
    Layout::At(icon, {rewardX, (size.y - 60) * 0.5f}, {60, 60});
    row.TextReward = Layout::Label(object, "TextReward", "", 46, {rewardX + 66, 0}, {RewardWidth - 66, size.y});
    row.TextReward->color = rewardColor;

    row.ButtonCollect = UIFactory::CreateButton(object, "ButtonCollect", "Collect", UIPalette::Green);
    Layout::At(row.ButtonCollect, {size.x - ButtonWidth - Inset * 0.5f, (size.y - 120) * 0.5f}, {ButtonWidth, 120});
    Image* lock = UIFactory::CreateIcon(row.ButtonCollect->gameObject, "ObjNotCompleted", SpriteLibrary::Lock(), 44);
    lock->rectTransform().Place({1, 0}, {6, -6}, {44, 44}, {1, 0});
    row.ObjsNotCompleted = {lock->gameObject};

    Image* done = UIFactory::CreatePanel(object, "ObjCollected", UIPalette::Panel.WithAlpha(0.55f));
    done->rectTransform().Stretch();
    Image* badge = UIFactory::CreateCircle(done->gameObject, "Badge", UIPalette::Green, 96);
    // Centred on the Collect button, which spans 211 to 11 from the right edge, so its middle is
    // 111 in.
    badge->rectTransform().Place({1, 0.5f}, {-(Inset * 0.5f + ButtonWidth * 0.5f), 0}, {96, 96});
    UIFactory::CreateIcon(badge->gameObject, "Check", SpriteLibrary::Check(), 60);
    row.ObjsCollected = {done->gameObject};
}

}
