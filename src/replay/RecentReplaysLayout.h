#pragma once
#include <glm/vec2.hpp>

class GameObject;
class RecentReplays;

// The list of the last replays on a card, Width wide and HeightOf(rows) tall from topLeft:
// "Replays/CaptionReplays", the rows "Replays/Row0".. (each with "TextTitle", "TextDetails" and
// "TextResult") and "Replays/TextEmpty" in their place when there is none.
namespace RecentReplaysLayout {
inline constexpr float RowHeight = 120.0f;
inline constexpr float RowPitch = 130.0f;
inline constexpr float CaptionHeight = 60.0f;
constexpr float HeightOf(int rows) { return CaptionHeight + rows * RowPitch - (RowPitch - RowHeight); }
RecentReplays* Build(GameObject* card, glm::vec2 topLeft, float width, int rows);
}
