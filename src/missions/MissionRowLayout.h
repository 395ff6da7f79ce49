#pragma once
#include <glm/vec2.hpp>

struct Color;
class GameObject;
class Sprite;
class UIMissionRow;

// The row shared by the daily missions and the achievements: title and progress on the left,
// the reward and the collect button on the right, a green frame once the target is reached and
// a check over the button once collected.
namespace MissionRowLayout {

// The row's object "Row<index>" under parent, its top-left corner at topLeft; the row component
// goes on it, then Fill builds its widgets.
GameObject* RowObject(GameObject* parent, int index, glm::vec2 topLeft, glm::vec2 size);
void Fill(UIMissionRow& row, const Sprite& rewardIcon, const Color& rewardColor);

}
