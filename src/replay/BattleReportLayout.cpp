/*
 * Builds the report's widgets under one group and hands them to a BattleReport component through
 * its public pointers. The texts and the picture stay empty until the report is given a timeline.
 */
#include "replay/BattleReportLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "replay/BattleReport.h"
#include "ui/Layout.h"

namespace BattleReportLayout {

BattleReport* Build(GameObject* card, glm::vec2 topLeft)
{
    RectTransform* group = UIFactory::CreateRect(card, "Report");
    // Matches the 780 x 260 at which BattleReport draws the chart; change both together.
    constexpr float chartHeight = 260.0f;
    constexpr float buttonWidth = 330.0f;
    Layout::At(group, topLeft, {Width, Height});
    auto* report = group->gameObject->AddComponent<BattleReport>();
    report->Chart = UIFactory::CreateImage(group->gameObject, "Chart", nullptr);
    Layout::At(report->Chart, {0, 0}, {Width, chartHeight});
    // With these sizes the text takes 420 x 140 at (10, 270), which ends 20 before the button at x
    // 450.
    report->TextFigures = Layout::Label(group->gameObject, "TextFigures", "", 34, {10, chartHeight + 10},
                                        {Width - buttonWidth - 30, Height - chartHeight - 10});
    report->TextFigures->bold = false;
    report->TextFigures->lineSpacing = 1.1f;
    report->ButtonWatch = UIFactory::CreateButton(group->gameObject, "ButtonWatch", "Watch replay", UIPalette::Blue);
    Layout::At(report->ButtonWatch, {Width - buttonWidth, chartHeight + 20}, {buttonWidth, 120});
    UIFactory::LabelOf(*report->ButtonWatch)->wrap = false; // shrinks to one line
    return report;
}

}
