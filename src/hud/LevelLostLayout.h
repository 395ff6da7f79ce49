#pragma once

class GameObject;
class UIPanelLevelLost;

// The campaign lose panel "PanelLose": the retry offer with a boosted first area and the way
// back to the menu. Built hidden.
namespace LevelLostLayout {

UIPanelLevelLost* Build(GameObject* canvas);

}
