#pragma once

class GameObject;
class UIPanelLevelComplete;

// The campaign win panel "PanelLevelComplete": the coin reward as its largest element, the map
// progress bar, the tripling offer and the collect button. Built hidden.
namespace LevelCompleteLayout {

UIPanelLevelComplete* Build(GameObject* canvas);

}
