#include "hud/HudLayout.h"

#include "common/DebugVORN.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "hud/BackKey.h"
#include "hud/HUD.h"
#include "hud/LevelCompleteLayout.h"
#include "hud/LevelLostLayout.h"
#include "hud/PauseLayout.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"

#include <string>

namespace {

constexpr float Margin = 24.0f;
constexpr float CornerButton = 120.0f;
constexpr float BarHeight = 84.0f;
constexpr float BarInset = 10.0f;
constexpr float DigitSize = 380.0f;

void BuildStrengthBar(GameObject* canvas, HUD& hud)
{
    // Room for pause and, beside it, the speed button.
    const float width = 1080 - 4 * Margin - 2 * CornerButton;
    Image* frame = UIFactory::CreatePanel(canvas, "StrengthBar", UIPalette::Panel.WithAlpha(0.9f), 2.0f);
    Layout::At(frame, {Margin, Margin + (CornerButton - BarHeight) * 0.5f}, {width, BarHeight});
    // Layer 1 is drawn last, in front: each layer shows its group's share beyond the ones before.
    for (int layer = HUD::FillBarCount; layer >= 1; --layer) {
        Image* fill =
            UIFactory::CreatePanel(frame->gameObject, "FillBar_" + std::to_string(layer), UIPalette::TextMuted, 2.0f);
        fill->raycastTarget = false;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->fillAmount = 0.0f;
        fill->rectTransform().Stretch(BarInset, BarInset, BarInset, BarInset);
        hud.FillBar[layer - 1] = fill;
    }
}

// `place` 0 is the corner, 1 the place beside it.
Button* CornerButtonAt(GameObject* canvas, const char* name, const Color& color, int place = 0)
{
    Button* button = UIFactory::CreateButton(canvas, name, "", color);
    const float x = 1080 - Margin - CornerButton - static_cast<float>(place) * (Margin + CornerButton);
    Layout::At(button, {x, Margin}, glm::vec2(CornerButton));
    // The battle's keys are the map cursor's; Escape reaches pause and retreat.
    button->navigable = false;
    return button;
}

void BuildCornerButtons(GameObject* canvas, HUD& hud)
{
    hud.ButtonPause = CornerButtonAt(canvas, "ButtonPause", UIPalette::Blue);
    for (float x : {-18.0f, 18.0f}) {
        Image* bar = UIFactory::CreatePanel(hud.ButtonPause->gameObject, "Bar", UIPalette::TextLight, 3.0f);
        bar->raycastTarget = false;
        bar->rectTransform().Place({0.5f, 0.5f}, {x, 0}, {22, 60});
    }
    hud.ButtonSpeed = CornerButtonAt(canvas, "ButtonSpeed", UIPalette::Blue, 1);
    hud.textSpeed = UIFactory::LabelOf(*hud.ButtonSpeed);
    hud.textSpeed->text = "1x";
    hud.ButtonPVPRetreat = CornerButtonAt(canvas, "ButtonPVPRetreat", UIPalette::Red);
    UIFactory::CreateIcon(hud.ButtonPVPRetreat->gameObject, "Icon", GameArt::Flag(), 70);
}

void BuildTestButtons(GameObject* canvas, HUD& hud)
{
    hud.ButtonPluss100 = UIFactory::CreateButton(canvas, "ButtonPluss100", "", UIPalette::Green);
    Layout::AtBottom(hud.ButtonPluss100, {Margin, Margin}, {220, 150});
    hud.textPlus100 = UIFactory::LabelOf(*hud.ButtonPluss100);
    hud.ButtonTESTfinishLevel = UIFactory::CreateButton(canvas, "ButtonTESTfinishLevel", "Win", UIPalette::Orange);
    Layout::AtBottom(hud.ButtonTESTfinishLevel, {1080 - Margin - 220, Margin}, {220, 150});
    // Tools for trying levels out, not for players.
    hud.ButtonPluss100->gameObject->SetActive(DebugVORN::IsDebug);
    hud.ButtonTESTfinishLevel->gameObject->SetActive(DebugVORN::IsDebug);
}

GameObject* AddDigit(GameObject* overlay, const char* name, const char* text)
{
    Text* digit = UIFactory::CreateText(overlay, name, text, DigitSize, UIPalette::Gold);
    digit->bold = true;
    digit->wrap = false;
    digit->shadowColor = UIPalette::Shadow;
    digit->shadowOffset = {0, 14};
    digit->rectTransform().Place({0.5f, 0.5f}, {0, 0}, {1000, 480});
    digit->gameObject->SetActive(false);
    return digit->gameObject;
}

void BuildCountdown(GameObject* canvas, HUD& hud)
{
    RectTransform* overlay = UIFactory::CreateRect(canvas, "CountDown");
    overlay->Stretch();
    // The match counts down from the frame after it is set up, while the menu still fades out and
    // the HUD in: the digits stand whole over both, or the "3" would be a ghost under the menu.
    overlay->gameObject->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    hud.ObjCountDown = overlay->gameObject;
    hud.ObjCountDown3 = AddDigit(hud.ObjCountDown, "ObjCountDown3", "3");
    hud.ObjCountDown2 = AddDigit(hud.ObjCountDown, "ObjCountDown2", "2");
    hud.ObjCountDown1 = AddDigit(hud.ObjCountDown, "ObjCountDown1", "1");
    hud.ObjCountDownStart = AddDigit(hud.ObjCountDown, "ObjCountDownStart", "GO!");
    hud.ObjCountDown->SetActive(false);
    // Each image overshoots and settles: from nothing to 125 % at 60 % of the pop, then to full size.
    hud.CountdownCurve =
        AnimationCurve({{0.0f, 0.0f, 0.0f, 3.0f}, {0.6f, 1.25f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

}

namespace HudLayout {

HUD* Build(World& world)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, "CanvasHUD", 1);
    GameObject* root = canvas->gameObject;
    // Hidden while it is built: the HUD and its panels hook their buttons when they first show.
    root->SetActive(false);
    root->AddComponent<CanvasGroup>();
    HUD* hud = root->AddComponent<HUD>();
    BuildStrengthBar(root, *hud);
    BuildCornerButtons(root, *hud);
    BuildTestButtons(root, *hud);
    BuildCountdown(root, *hud);
    hud->PanelLevelComplete = LevelCompleteLayout::Build(root);
    hud->PanelLose = LevelLostLayout::Build(root);
    hud->PanelPause = PauseLayout::Build(root);
    BackKey* back = world.CreateGameObject("BackKey")->AddComponent<BackKey>();
    back->ButtonPause = hud->ButtonPause;
    back->ButtonPVPRetreat = hud->ButtonPVPRetreat;
    return hud;
}

}
