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
    Layout::At(group, topLeft, {780, Height});
    auto* report = group->gameObject->AddComponent<BattleReport>();
    report->Chart = UIFactory::CreateImage(group->gameObject, "Chart", nullptr);
    Layout::At(report->Chart, {0, 0}, {780, 300});
    report->TextFigures =
        Layout::Label(group->gameObject, "TextFigures", "", 40, {0, 310}, {780, 64}, TextAnchor::MiddleCenter);
    report->ButtonWatch = UIFactory::CreateButton(group->gameObject, "ButtonWatch", "Watch replay", UIPalette::Blue);
    Layout::At(report->ButtonWatch, {30, 390}, {720, 120});
    return report;
}

}
