/*
 * Builds the hidden achievements panel: a framed card, then one row for each entry of
 * possibleMissions, in that order. MissionRowLayout fills in the parts of a row, and AddFrames
 * lays the two ladder frames over them. Each row gets the panel as its Controller and the panel
 * lists the rows, so Achievements[i] belongs to possibleMissions[i].
 */
#include "missions/AchievementsLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "missions/MissionRowLayout.h"
#include "missions/UIPanelAchievements.h"
#include "missions/UIPanelAchievementsItem.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/PanelBelowCurrencyBar.h"

namespace {

// Row i starts at 150 + 180 * i, so the third is at 510. Each row is 1030 - 60 = 970 wide and 180
// - 14 = 166 high, which leaves a gap of 14 before the next.
constexpr float CardWidth = 1030.0f;
constexpr float Inset = 30.0f;
constexpr float RowsTop = 150.0f;
constexpr float RowPitch = 180.0f;

// The two frames of a ladder: a blue edge while it goes on, gold all round once finished.
void AddFrames(UIPanelAchievementsItem& row)
{
    GameObject* object = row.gameObject;
    Image* edge = UIFactory::CreatePanel(object, "ObjActive", UIPalette::Blue);
    // Neither frame may catch presses meant for the row beneath it.
    edge->raycastTarget = false;
    // 140 high and centred in a row of 166, so 13 stay free above and below.
    edge->rectTransform().Place({0, 0.5f}, {0, 0}, {12, RowPitch - 40}, {0, 0.5f});
    row.ObjActive = edge->gameObject;

    Image* gold = UIFactory::CreatePanel(object, "ObjMax", UIPalette::Gold.WithAlpha(0.3f));
    gold->raycastTarget = false;
    gold->rectTransform().Stretch();
    Image* crown = UIFactory::CreateIcon(gold->gameObject, "Star", SpriteLibrary::Star(), 64);
    crown->rectTransform().Place({0, 0}, {-12, -14}, {64, 64}, {0, 0});
    row.ObjMax = gold->gameObject;
    // Only the gold frame starts hidden, so a new row looks like a ladder still going on.
    row.ObjMax->SetActive(false);
}

}

namespace AchievementsLayout {

UIPanelAchievements* Build(GameObject* canvas)
{
    const PanelFrame frame = PanelBelowCurrencyBar::Build(canvas, "PanelAchievements", "Achievements", CardWidth);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelAchievements>();
    panel->ButtonClose = frame.close;

    for (int i = 0; i < static_cast<int>(UIPanelAchievements::possibleMissions.size()); ++i) {
        GameObject* object = MissionRowLayout::RowObject(card, i, {Inset, RowsTop + RowPitch * i},
                                                         {CardWidth - 2 * Inset, RowPitch - 14});
        auto* row = object->AddComponent<UIPanelAchievementsItem>();
        row->Controller = panel;
        // Filled before AddFrames, so that the frames come later among the row's children and draw
        // over its contents.
        MissionRowLayout::Fill(*row, GameArt::Crystal(), UIPalette::Purple);
        AddFrames(*row);
        panel->Achievements.push_back(row);
    }

    return panel;
}

}
