/*
 * Builds the hidden settings panel with a sound switch, a vibration switch and a rating button,
 * and returns its component with the references filled in. Switch makes the plain button; the
 * state discs and the On and Off words are then laid on it as separate objects. Both states exist
 * from the start, and the panel component is given the objects it needs to show the right one.
 */
#include "scenes/ui/SettingsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "scenes/layout/ConfiguredLink.h"
#include "scenes/layout/Layout.h"
#include "ui/SettingsPanelMenu.h"

namespace {

constexpr float CardWidth = 820.0f;
constexpr float Inset = 80.0f;
// 820 - 2 * 80 = 660 wide, shared by the three buttons.
constexpr glm::vec2 ButtonSize = {CardWidth - 2 * Inset, 130};

Button* Switch(GameObject* card, const char* name, const char* label, float top)
{
    Button* button = UIFactory::CreateButton(card, name, label, UIPalette::PanelLight);
    Layout::At(button, {Inset, top}, ButtonSize);
    return button;
}

// "On" or "Off" left of a switch's state disc.
GameObject* StateWord(GameObject* button, const char* name, const char* word, const Color& color)
{
    // The word spans 430 to 540 of the button's 660 and is aligned right, which leaves the last
    // 120 for the disc.
    Text* text = Layout::Label(button, name, word, 40, {ButtonSize.x - 230, 0}, {110, ButtonSize.y},
                               TextAnchor::MiddleRight);
    text->color = color;
    return text->gameObject;
}

}

namespace SettingsLayout {

SettingsPanelMenu* Build(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelSettings", "Settings", {CardWidth, 660});
    // Hidden before the component is added, and returned hidden.
    frame.panel->SetActive(false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.panel->AddComponent<SettingsPanelMenu>();
    panel->buttonSettingsBack = frame.close;

    // The buttons start at 170, 320 and 470: 130 high with 20 between them, ending at 600 in a
    // card of 660.
    panel->buttonSound = Switch(card, "buttonSound", "Sound", 170);
    GameObject* sound = panel->buttonSound->gameObject;
    // Sound has a separate disc and word for each state, four objects in all, and they have to be
    // switched together.
    panel->ObjSoundOn = Layout::SwitchState(sound, "ObjSoundOn", SpriteLibrary::Check(), UIPalette::Green);
    panel->ObjSoundOff = Layout::SwitchState(sound, "ObjSoundOff", SpriteLibrary::Cross(), UIPalette::Red);
    panel->ObjSoundOn2 = StateWord(sound, "ObjSoundOn2", "On", UIPalette::Green);
    panel->ObjSoundOff2 = StateWord(sound, "ObjSoundOff2", "Off", UIPalette::TextMuted);

    panel->buttonVibration = Switch(card, "buttonVibration", "Vibration", 320);
    GameObject* vibration = panel->buttonVibration->gameObject;
    // The panel gets no reference to this disc: it stays on, and only the grey one above it is
    // shown or hidden.
    Layout::SwitchState(vibration, "ObjVibrationOn", SpriteLibrary::Check(), UIPalette::Green);
    // Laid over the "on" state, so the switch reads off while it is shown.
    panel->GreyVibration = Layout::SwitchState(vibration, "GreyVibration", SpriteLibrary::Cross(), UIPalette::TextMuted);

    panel->buttonRate = UIFactory::CreateButton(card, "buttonRate", "Rate the game", UIPalette::Green);
    Layout::At(panel->buttonRate, {Inset, 470}, ButtonSize);
    // The address comes from the world's settings, so it is looked up once, when the panel is
    // built.
    panel->RateUrl = ConfiguredLink(canvas->world(), Settings::StoreLinkGame);
    return panel;
}

}
