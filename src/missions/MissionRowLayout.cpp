/*
 * Builds the widgets of one mission row in two steps. RowObject makes the sized background panel;
 * Fill hangs the texts, bar, reward, button and state decorations on it and stores pointers to
 * them in the row component, which the caller adds between the two calls. The texts start empty:
 * UIMissionRow::Draw later writes the values and shows the decorations of one state.
 */
#include "missions/MissionRowLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "missions/UIMissionRow.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"

#include <string>

namespace {

constexpr float ButtonWidth = 200.0f;
constexpr float RewardWidth = 150.0f;
constexpr float Inset = 22.0f;
constexpr float BarHeight = 24.0f;
constexpr float BarBottom = 10.0f;
constexpr float TitleSize = 34.0f;
constexpr float TitleMinSize = 28.0f; // 14 pixels on a 540 x 960 screen
constexpr float TitleLineSpacing = 0.9f;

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
    // The layout below is worked out from the row's size at this moment, so the row must already
    // have its final size when Fill runs.
    const glm::vec2 size = object->GetComponent<RectTransform>()->size();
    // The title column takes what the button, the reward and three insets leave. In a row 1000
    // wide that is 1000 - 200 - 150 - 66 = 584, so it spans 22 to 606 and the reward starts one
    // inset later, at 628.
    const float textWidth = size.x - ButtonWidth - RewardWidth - 3 * Inset;

    Image* frame = UIFactory::CreatePanel(object, "ObjCompleted", UIPalette::Green.WithAlpha(0.28f));
    frame->raycastTarget = false;
    frame->rectTransform().Stretch();
    row.ObjsCompleted = {frame->gameObject};

    // Every title at one size; a long one takes two lines rather than shrinking to a size nobody
    // reads on a phone.
    const float barTop = size.y - BarHeight - BarBottom;
    row.TextTitle = Layout::Label(object, "TextTitle", "", TitleSize, {Inset, 4}, {textWidth, barTop - 8});
    row.TextTitle->bestFit = true;
    row.TextTitle->bestFitMinSize = TitleMinSize;
    row.TextTitle->lineSpacing = TitleLineSpacing;
    row.FillBar = UIFactory::CreateProgressBar(object, "FillBar", UIPalette::Panel, UIPalette::Blue);
    // FillBar is the moving fill; its parent is the track, and that is what gets positioned.
    Layout::At(row.FillBar->gameObject->parent()->GetComponent<Image>(), {Inset, barTop},
               {textWidth * 0.62f, BarHeight});
    // Takes the remaining 38% beside the bar. It starts 10 higher and is 20 taller, so its middle
    // is level with the bar's.
    row.TextValue = Layout::Label(object, "TextValue", "", 32, {Inset + textWidth * 0.62f + 12, barTop - 10},
                                  {textWidth * 0.38f - 12, BarHeight + 20});
    row.TextValue->bestFit = true;
    row.TextValue->wrap = false; // "02:10/15:00" shrinks rather than breaking

    const float rewardX = size.x - ButtonWidth - RewardWidth - Inset;
    Image* icon = UIFactory::CreateIcon(object, "IconReward", rewardIcon, 60);
    Layout::At(icon, {rewardX, (size.y - 60) * 0.5f}, {60, 60});
    row.TextReward = Layout::Label(object, "TextReward", "", 46, {rewardX + 66, 0}, {RewardWidth - 66, size.y});
    row.TextReward->color = rewardColor;

    row.ButtonCollect = UIFactory::CreateButton(object, "ButtonCollect", "Collect", UIPalette::Green);
    Layout::At(row.ButtonCollect, {size.x - ButtonWidth - Inset * 0.5f, (size.y - 120) * 0.5f}, {ButtonWidth, 120});
    Image* lock = UIFactory::CreateIcon(row.ButtonCollect->gameObject, "ObjNotCompleted", GameArt::Lock(), 44);
    lock->rectTransform().Place({1, 0}, {6, -6}, {44, 44}, {1, 0});
    row.ObjsNotCompleted = {lock->gameObject};

    Image* done = UIFactory::CreatePanel(object, "ObjCollected", UIPalette::Panel.WithAlpha(0.55f));
    done->rectTransform().Stretch();
    // The check stands on a plate over the whole button: "Collect" must not show round it.
    Image* plate = UIFactory::CreatePanel(done->gameObject, "Plate", UIPalette::Row);
    // The same rectangle as the button: 200 by 120, centred in height, its right edge 11 from the
    // row's. A change to the button's size or place has to be repeated here.
    plate->rectTransform().Place({1, 0.5f}, {-Inset * 0.5f, 0}, {ButtonWidth, 120}, {1, 0.5f});
    Image* badge = UIFactory::CreateCircle(plate->gameObject, "Badge", UIPalette::Green, 96);
    badge->rectTransform().Place({0.5f, 0.5f}, {0, 0}, {96, 96});
    UIFactory::CreateIcon(badge->gameObject, "Check", SpriteLibrary::Check(), 60);
    row.ObjsCollected = {done->gameObject};
}

}
