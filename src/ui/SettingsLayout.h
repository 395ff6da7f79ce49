#pragma once

class GameObject;
class SettingsPanelMenu;

// The settings panel "PanelSettings": the sound and vibration switches with their states and the
// rating link. Built hidden.
namespace SettingsLayout {

SettingsPanelMenu* Build(GameObject* canvas);

}
