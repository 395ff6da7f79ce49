/*
 * Lays out the lobby card from top to bottom: the code, one row for each seat, the colour
 * swatches, the action buttons and two lines of text. BuildSeat and BuildSwatches fill the arrays
 * of UIPanelFriendsLobby by index, so a seat or colour number means the same here and in the
 * panel. Texts that depend on the room start empty and marks start hidden, for the panel to fill
 * in. The heights are fixed constants that depend on each other, so moving one block means
 * checking its neighbours.
 */
#include "friends/FriendsLobbyLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "friends/FriendsJoinLayout.h"
#include "friends/UIPanelFriendsLobby.h"
#include "ui/Layout.h"
#include "world/ColorSettingsGlobal.h"

#include <string>

namespace {

constexpr float CardWidth = 1000.0f;
constexpr float Inset = 50.0f;
constexpr float SeatsTop = 340.0f;
// The pitch leaves 12 units between rows. With four seats the last row starts at 340 + 3 * 96 =
// 628 and ends at 712, just above the swatches' caption at 720.
constexpr float SeatPitch = 96.0f;
constexpr float SeatHeight = 84.0f;
constexpr float SwatchesTop = 790.0f;
constexpr float SwatchSize = 120.0f;
constexpr float SwatchGap = 30.0f;
constexpr int SwatchesPerRow = 4;
constexpr float ActionsTop = 1090.0f;
constexpr float ActionGap = 40.0f;
// Two buttons share the width inside the insets: (1000 - 100 - 40) / 2 = 430 each. The second
// starts at 50 + 430 + 40 = 520 and ends at 950, on the right inset.
constexpr glm::vec2 HalfAction{(CardWidth - 2 * Inset - ActionGap) / 2, 130};
// 1090 + 300 + 130 = 1520: the Start button ends at 1370, and the hint and the message need the
// rest.
constexpr float CardHeight = ActionsTop + 2 * 150 + 130;

// The swatch of a lobby colour: the palette's entry of that number, as the board will show it.
Color SwatchColour(int colour)
{
    // The panel can be built without a palette in the world; the swatches then take a neutral
    // colour.
    const ColorSettingsGlobal* palette = ColorSettingsGlobal::HasInstance() ? ColorSettingsGlobal::Instance() : nullptr;
    // The callers count colours from 0, so only the upper end is checked. A palette with fewer
    // entries than there are choices leaves the last swatches neutral.
    if (!palette || colour >= static_cast<int>(palette->Colors.size()))
        return UIPalette::PanelLight;
    const glm::vec4 full = palette->Colors[static_cast<std::size_t>(colour)].colorAreaFull;
    return {full.r, full.g, full.b, full.a};
}

// The seat counts from 0, as the panel's arrays do, while the object's name counts from 1: seat 0
// is "Seat1".
void BuildSeat(GameObject* card, UIPanelFriendsLobby& panel, int seat)
{
    Image* row = UIFactory::CreatePanel(card, "Seat" + std::to_string(seat + 1), UIPalette::Row);
    Layout::At(row, {Inset, SeatsTop + seat * SeatPitch}, {CardWidth - 2 * Inset, SeatHeight});
    panel.ImageSeatRows[seat] = row;
    panel.ImageSeatColours[seat] = UIFactory::CreateCircle(row->gameObject, "ImageColour", UIPalette::PanelLight, 56);
    // (84 - 56) / 2 = 14 units above and below keep the circle in the middle of the row.
    Layout::At(panel.ImageSeatColours[seat], {20, (SeatHeight - 56) / 2}, {56, 56});
    panel.TextSeatNames[seat] = Layout::Label(row->gameObject, "TextName", "", 42, {100, 0}, {500, SeatHeight});
    Layout::FitName(*panel.TextSeatNames[seat]);
    panel.TextSeatStates[seat] =
        Layout::Label(row->gameObject, "TextState", "", 36, {600, 0}, {270, SeatHeight}, TextAnchor::MiddleRight);
}

void BuildSwatches(GameObject* card, UIPanelFriendsLobby& panel)
{
    Text* caption = Layout::Label(card, "CaptionColour", "Your colour", 38, {Inset, SwatchesTop - 70}, {500, 60});
    caption->bold = false;
    caption->color = UIPalette::TextMuted;
    // Four swatches and the three gaps between them: 4 * 120 + 3 * 30 = 570.
    const float rowWidth = SwatchesPerRow * SwatchSize + (SwatchesPerRow - 1) * SwatchGap;
    RectTransform* swatches = UIFactory::CreateRect(card, "Colours");
    // There is room for two rows, from 790 to 1060. A ninth colour would open a third row at 1090,
    // right on the action buttons.
    Layout::Centred(swatches, SwatchesTop, {rowWidth, 2 * SwatchSize + SwatchGap});
    for (int colour = 0; colour < UIPanelFriendsLobby::ColourChoices; ++colour) {
        Button* swatch = UIFactory::CreateButton(swatches->gameObject, "ButtonColour" + std::to_string(colour), "",
                                                 SwatchColour(colour));
        // A taken colour fades: the swatch still says whose it is.
        swatch->colors.disabledColor = Color(1, 1, 1, 0.3f);
        const int column = colour % SwatchesPerRow;
        const int line = colour / SwatchesPerRow;
        Layout::At(swatch, {column * (SwatchSize + SwatchGap), line * (SwatchSize + SwatchGap)}, glm::vec2(SwatchSize));
        Image* chosen = UIFactory::CreateIcon(swatch->gameObject, "ObjChosen", SpriteLibrary::Check(), 72);
        // The check lies on top of the button and would otherwise catch the presses meant for it.
        chosen->raycastTarget = false;
        chosen->gameObject->SetActive(false);
        panel.ButtonsColour[colour] = swatch;
        panel.ObjsColourChosen[colour] = chosen->gameObject;
    }
}

}

namespace FriendsLobbyLayout {

UIPanelFriendsLobby* Build(GameObject* canvas)
{
    // No close button is kept here, unlike in the other two panels: the panel's way out is
    // ButtonLeave.
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelFriendsLobby", "Your room", {CardWidth, CardHeight}, false);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelFriendsLobby>();

    Text* caption = Layout::Label(card, "CaptionCode", "Room code: tell your friends", 38, {0, 120}, {CardWidth, 60},
                                  TextAnchor::MiddleCenter);
    caption->bold = false;
    caption->color = UIPalette::TextMuted;
    Image* plate = UIFactory::CreatePanel(card, "CodePlate", UIPalette::Field);
    Layout::Centred(plate, 175, {640, 140});
    panel->TextCode =
        Layout::Label(plate->gameObject, "TextCode", "", 116, {0, 0}, {640, 140}, TextAnchor::MiddleCenter);
    panel->TextCode->color = UIPalette::TextDark;
    panel->TextCode->shadowColor = Color::Clear();

    for (int seat = 0; seat < UIPanelFriendsLobby::Seats; ++seat)
        BuildSeat(card, *panel, seat);
    BuildSwatches(card, *panel);

    panel->ButtonReady = UIFactory::CreateButton(card, "ButtonReady", "Ready", UIPalette::Green);
    panel->TextReady = UIFactory::LabelOf(*panel->ButtonReady);
    Layout::At(panel->ButtonReady, {Inset, ActionsTop}, HalfAction);
    panel->ButtonLeave = UIFactory::CreateButton(card, "ButtonLeave", "Leave", UIPalette::Red);
    Layout::At(panel->ButtonLeave, {Inset + HalfAction.x + ActionGap, ActionsTop}, HalfAction);
    // The host's alone: the others wait for it.
    panel->ButtonStart = UIFactory::CreateButton(card, "ButtonStart", "Start", UIPalette::Green);
    Layout::At(panel->ButtonStart, {Inset, ActionsTop + 150}, {CardWidth - 2 * Inset, 130});
    panel->TextHint = Layout::Label(card, "TextHint", "", 36, {Inset, ActionsTop + 295}, {CardWidth - 2 * Inset, 56},
                                    TextAnchor::MiddleCenter);
    panel->TextHint->bold = false;
    panel->TextMessage = FriendsJoinLayout::Message(card, ActionsTop + 350, CardWidth);
    panel->TextMessage->rectTransform().SetSize({CardWidth - 100, 70});
    return panel;
}

}
