#pragma once

class GameObject;
class UIPanelPause;

// The pause panel "PanelPause": continue, restart, menu and the sound switch. Built hidden.
namespace PauseLayout {

UIPanelPause* Build(GameObject* canvas);

}
