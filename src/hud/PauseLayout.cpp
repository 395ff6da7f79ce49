/*
 * Assembles the pause card as one column of four buttons and stores them in the hidden panel
 * behaviour. The pointers must be in place before the panel is first shown, because that is when
 * it hooks its buttons.
 */
#include "hud/PauseLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "hud/UIPanelPause.h"
#include "ui/Layout.h"

namespace PauseLayout {

UIPanelPause* Build(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelPause", "Paused", {820, 800}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelPause>();

    // The rows are 130 high and start 150 apart, which leaves gaps of 20. The fourth ends at 620 +
    // 130 = 750 on a card 800 high.
    panel->ButtonContinue = UIFactory::CreateButton(card, "ButtonContinue", "Continue", UIPalette::Green);
    Layout::At(panel->ButtonContinue, {80, 170}, {660, 130});
    panel->ButtonRestart = UIFactory::CreateButton(card, "ButtonRestart", "Restart", UIPalette::Orange);
    Layout::At(panel->ButtonRestart, {80, 320}, {660, 130});
    panel->ButtonMenu = UIFactory::CreateButton(card, "ButtonMenu", "Menu", UIPalette::Blue);
    Layout::At(panel->ButtonMenu, {80, 470}, {660, 130});
    panel->ButtonAudio = UIFactory::CreateButton(card, "ButtonAudio", "Sound", UIPalette::PanelLight);
    Layout::At(panel->ButtonAudio, {80, 620}, {660, 130});
    // Both marks sit on the sound button; RefreshAudioIcons shows one and hides the other.
    panel->ObjAudioOn =
        Layout::SwitchState(panel->ButtonAudio->gameObject, "ObjAudioOn", SpriteLibrary::Check(), UIPalette::Green);
    panel->ObjAudioOff =
        Layout::SwitchState(panel->ButtonAudio->gameObject, "ObjAudioOff", SpriteLibrary::Cross(), UIPalette::Red);

    return panel;
}

}
