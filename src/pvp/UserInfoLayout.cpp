/*
 * Lays out the profile card in fixed coordinates and hands its live widgets to the panel
 * behaviour. The heights are chained constants: the record rows set where the replays start, and
 * the replays set how tall the card is. Build creates the frame first, because each later widget
 * is parented to its card, then stores in the panel the widgets that change and keeps the captions
 * local.
 */
#include "pvp/UserInfoLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "pvp/LeagueBadgeObjects.h"
#include "pvp/PanelUserInfo.h"
#include "replay/RecentReplaysLayout.h"
#include "ui/Layout.h"

namespace {

constexpr float CardWidth = 940.0f;
constexpr float Inset = 50.0f;
// The name field ends at 430 + 100 = 530, so the records start 30 below it.
constexpr float RecordsTop = 560.0f;
constexpr float RecordPitch = 100.0f;
constexpr float RecordHeight = 88.0f;
// Must match the number of Record calls in Build, whose rows run from 0 to 3; a fifth row would
// run into the replays.
constexpr int RecordRows = 4;
// Only the gaps between rows use the pitch; the last row adds its own height: 560 + 3 * 100 + 88 +
// 20 = 968.
constexpr float ReplaysTop = RecordsTop + (RecordRows - 1) * RecordPitch + RecordHeight + 20;
// As many as fit above the menu's advert banner.
constexpr int ReplayRows = 4;
// The card ends an inset below the list of replays.
constexpr float CardHeight = ReplaysTop + RecentReplaysLayout::HeightOf(ReplayRows) + Inset;

// A caption on the left of a row and its value, large, on the right.
Text* Record(GameObject* card, const char* name, const char* caption, int row)
{
    const float top = RecordsTop + row * RecordPitch;
    // The value label takes the plain name and the row behind it gets the suffix, so the two
    // objects stay distinct.
    Image* back = UIFactory::CreatePanel(card, std::string(name) + "Row", UIPalette::Row);
    Layout::At(back, {Inset, top}, {CardWidth - 2 * Inset, RecordHeight});
    Text* label = Layout::Label(back->gameObject, "Caption", caption, 40, {30, 0}, {520, RecordHeight});
    label->bold = false;
    // The value's box ends at 520 + 290 = 810 in a row 840 wide, which leaves the same 30 margin
    // as the caption has on the left.
    Text* value =
        Layout::Label(back->gameObject, name, "0", 48, {520, 0}, {290, RecordHeight}, TextAnchor::MiddleRight);
    value->color = UIPalette::Gold;
    return value;
}

}

namespace UserInfoLayout {

PanelUserInfo* Build(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelUserInfo", "Profile", {CardWidth, CardHeight});
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<PanelUserInfo>();
    panel->ButtonClose = frame.close;

    panel->LeagueBadges = LeagueBadgeObjects::Build(card, {Inset, 130}, 200);
    panel->TextLeagueName = Layout::Label(card, "TextLeagueName", "", 58, {280, 140}, {600, 80});
    Text* idCaption = Layout::Label(card, "CaptionUserID", "Player id", 32, {280, 230}, {600, 50});
    idCaption->bold = false;
    idCaption->color = UIPalette::TextMuted;
    panel->TextUserID = Layout::Label(card, "TextUserID", "", 30, {280, 276}, {610, 56});
    panel->TextUserID->bold = false;

    Text* nameCaption = Layout::Label(card, "CaptionUserName", "Your name", 36, {Inset, 370}, {500, 56});
    nameCaption->bold = false;
    panel->InputUserName = UIFactory::CreateInputField(card, "InputUserName", "Type your name");
    Layout::At(panel->InputUserName, {Inset, 430}, {CardWidth - 2 * Inset, 100});

    panel->TextHighestRating = Record(card, "TextHighestRating", "Best rating", 0);
    panel->TextHighestStage = Record(card, "TextHighestStage", "Levels won", 1);
    panel->TextSoloVictories = Record(card, "TextSoloVictories", "Solo victories", 2);
    panel->TextDuoVictories = Record(card, "TextDuoVictories", "Duo victories", 3);
    // The row count is the one CardHeight was computed from; a different count here would no
    // longer fit the card.
    panel->Replays = RecentReplaysLayout::Build(card, {Inset, ReplaysTop}, CardWidth - 2 * Inset, ReplayRows);
    return panel;
}

}
