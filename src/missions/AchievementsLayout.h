#pragma once

class GameObject;
class UIPanelAchievements;

// The achievements panel "PanelAchievements": one row per ladder with its current rung, its
// crystal reward and the claim button; a finished ladder wears a gold frame. Built hidden.
namespace AchievementsLayout {

UIPanelAchievements* Build(GameObject* canvas);

}
