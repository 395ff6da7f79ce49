#pragma once
#include <glm/vec2.hpp>

class BattleReport;
class GameObject;

// The battle's report on a level-end card, Width x Height from topLeft: "Report/Chart" across
// the top, "Report/TextFigures" under it on the left and "Report/ButtonWatch" on the right.
namespace BattleReportLayout {
inline constexpr float Width = 780.0f;
inline constexpr float Height = 410.0f;
BattleReport* Build(GameObject* card, glm::vec2 topLeft);
}
