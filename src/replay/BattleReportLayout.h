#pragma once
#include <glm/vec2.hpp>

class BattleReport;
class GameObject;

// The battle's report on a level-end card, Height tall from topLeft: "Report/Chart",
// "Report/TextFigures" and "Report/ButtonWatch".
namespace BattleReportLayout {
inline constexpr float Height = 520.0f;
BattleReport* Build(GameObject* card, glm::vec2 topLeft);
}
