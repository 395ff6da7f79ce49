/*
 * Builds the caption, a given number of empty rows and the text for an empty list, and hands them
 * to a RecentReplays component. Its Refresh later fills the rows and decides which of them show.
 */
#include "replay/RecentReplaysLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "replay/RecentReplays.h"
#include "ui/Layout.h"

#include <string>

namespace RecentReplaysLayout {

RecentReplays* Build(GameObject* card, glm::vec2 topLeft, float width, int rows)
{
    RectTransform* group = UIFactory::CreateRect(card, "Replays");
    Layout::At(group, topLeft, {width, HeightOf(rows)});
    GameObject* list = group->gameObject;
    auto* replays = list->AddComponent<RecentReplays>();
    Text* caption = Layout::Label(list, "CaptionReplays", "Last battles", 36, {0, 0}, {width, CaptionHeight});
    caption->bold = false;
    for (int i = 0; i < rows; ++i) {
        Image* back = UIFactory::CreatePanel(list, "Row" + std::to_string(i), UIPalette::Row);
        // Rows start a pitch apart below the caption: row 2 begins at 60 + 2 x 130 = 320 and ends
        // at 440, which is HeightOf(3).
        Layout::At(back, {0, CaptionHeight + i * RowPitch}, {width, RowHeight});
        auto* row = back->gameObject->AddComponent<Button>();
        row->targetGraphic = back;
        GameObject* object = back->gameObject;
        // Centres the 44-high mark in the row, 38 from its top.
        Layout::At(Layout::PlayMark(object, 44), {36, (RowHeight - 44) / 2}, {44, 44});
        // The four lists grow by one entry a row, since RecentReplays uses one row number for all
        // of them.
        replays->Rows.push_back(row);
        // The title ends at width - 220, 10 before the result's column.
        replays->RowTitles.push_back(Layout::Label(object, "TextTitle", "", 40, {110, 10}, {width - 330, 56}));
        Text* details = Layout::Label(object, "TextDetails", "", 30, {110, 64}, {width - 330, 46});
        details->bold = false;
        details->color = UIPalette::TextMuted;
        replays->RowDetails.push_back(details);
        replays->RowResults.push_back(
            Layout::Label(object, "TextResult", "", 44, {width - 210, 0}, {180, RowHeight}, TextAnchor::MiddleRight));
    }
    // Takes the first row's place; Refresh shows it only when no row is filled.
    replays->TextEmpty = Layout::Label(list, "TextEmpty", "No battles yet: each one you play is kept here to watch.",
                                       34, {0, CaptionHeight}, {width, RowHeight}, TextAnchor::MiddleCenter);
    replays->TextEmpty->bold = false;
    replays->TextEmpty->color = UIPalette::TextMuted;
    return replays;
}

}
