/*
 * Builds the settings panel as a tree of buttons, labels and images, and stores pointers to them
 * in a SettingsPanelMenu, which reacts to clicks later. Build() makes the frame and the first
 * page, notes that page's parts in PageMain, and only then adds the second page as a single
 * container. Both states of an on/off switch are created in the same place, and the menu shows the
 * one that matches the setting. Positions are worked out from the constants below, with tops
 * counted downward.
 */
#include "ui/SettingsLayout.h"

#include "common/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "ui/ButtonDiscord.h"
#include "ui/ButtonEffects.h"
#include "ui/ConfiguredLink.h"
#include "ui/GameArt.h"
#include "ui/Layout.h"
#include "ui/PromoButton.h"
#include "ui/SettingsPanelMenu.h"

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr float CardWidth = 820.0f;
constexpr float Inset = 80.0f;
// The card less an inset on both sides: 820 - 2 * 80 = 660 wide. With a height of 130 and a pitch
// of 150, rows stand 20 apart.
constexpr glm::vec2 ButtonSize = {CardWidth - 2 * Inset, 130};
constexpr float ButtonPitch = 150.0f;
constexpr float FirstButtonTop = 160.0f;
// Leaves room for five rows: 160 + 5 * 150 + 80 = 990. Row 4 ends at 760 + 130 = 890, so the
// promotion's heading fits in the gap. A sixth row on the first page needs the 5 raised.
constexpr float PromoTop = FirstButtonTop + 5 * ButtonPitch + 80;
constexpr glm::vec2 PromoSize = {ButtonSize.x, 170};
constexpr float TileSize = 120.0f;
// 990 + 170 + 60 = 1220; the card grows with the rows and the promotion above it.
constexpr float CardHeight = PromoTop + PromoSize.y + 60;

// Rows count from 0, so row 3 starts at 160 + 3 * 150 = 610.
float ButtonTop(int row) { return FirstButtonTop + ButtonPitch * static_cast<float>(row); }

// Makes only the row and its name; the caller adds the state objects or the value text at the
// right.
Button* Switch(GameObject* card, const char* name, const char* label, float top)
{
    Button* button = UIFactory::CreateButton(card, name, label, UIPalette::PanelLight);
    Layout::At(button, {Inset, top}, ButtonSize);
    ButtonEffects::Press(button);
    // The name at the left, the state at the right.
    Text* text = UIFactory::LabelOf(*button);
    text->alignment = TextAnchor::MiddleLeft;
    // The 250 kept free at the right holds the state: the name ends at 660 - 250 = 410, and
    // StateWord() starts its word at 430.
    text->rectTransform().Stretch(40, 8, 250, 8);
    return button;
}

// "On" or "Off" left of a switch's state disc.
GameObject* StateWord(GameObject* button, const char* name, const char* word, const Color& color)
{
    // The word's box runs from 430 to 540 and is right-aligned, so "On" and "Off" end at the same
    // edge and the last 120 stay free for the disc.
    Text* text =
        Layout::Label(button, name, word, 40, {ButtonSize.x - 230, 0}, {110, ButtonSize.y}, TextAnchor::MiddleRight);
    text->color = color;
    return text->gameObject;
}

// A switch state shown as one piece: its disc and its word.
GameObject* StateGroup(GameObject* button, const char* name, const Sprite& icon, const Color& disc, const char* word,
                       const Color& wordColor)
{
    // The group stretches over the whole button, so the disc and the word inside it keep the
    // positions they would have directly on the button.
    RectTransform* group = UIFactory::CreateRect(button, name);
    group->Stretch();
    Layout::SwitchState(group->gameObject, "State", icon, disc);
    StateWord(group->gameObject, "Word", word, wordColor);
    return group->gameObject;
}

// A switch of the second page named "button" + key, its states "Obj" + key + "On" and "Off".
Button* OnOffSwitch(GameObject* page, const std::string& key, const char* label, float top, GameObject*& on,
                    GameObject*& off)
{
    // The key must match in all three names: "Forecast" gives "buttonForecast", "ObjForecastOn"
    // and "ObjForecastOff". The two states come back through on and off.
    Button* button = Switch(page, ("button" + key).c_str(), label, top);
    on = StateGroup(button->gameObject, ("Obj" + key + "On").c_str(), SpriteLibrary::Check(), UIPalette::Green, "On",
                    UIPalette::Green);
    off = StateGroup(button->gameObject, ("Obj" + key + "Off").c_str(), SpriteLibrary::Cross(), UIPalette::TextMuted,
                     "Off", UIPalette::TextMuted);
    return button;
}

// The community invite, with its marker until it has been opened once.
void AddCommunity(GameObject* card, World& world)
{
    Button* button = UIFactory::CreateButton(card, "ButtonDiscord", "Join our community", UIPalette::Blue);
    Layout::At(button, {Inset, ButtonTop(3)}, ButtonSize);
    ButtonEffects::Press(button);
    auto* community = button->gameObject->AddComponent<ButtonDiscord>();
    community->Button_ = button;
    community->InviteUrl = ConfiguredLink(world, GameSettings::CommunityInviteLink);
    Image* marker = UIFactory::CreateCircle(button->gameObject, "ObjReward", UIPalette::Red, 52);
    // Lets a press on the marker reach the button beneath it.
    marker->raycastTarget = false;
    // Pinned to the button's top right corner and pushed 14 outward both ways, so the marker
    // overhangs the edge.
    marker->rectTransform().Place({1, 0}, {14, -14}, {52, 52}, {1, 0});
    UIFactory::CreateText(marker->gameObject, "Text", "!", 40, UIPalette::TextLight)->bold = true;
    community->ObjReward = marker->gameObject;
}

// Holds a reference and a view, not copies, so the sprite and the link key must outlive it; it is
// used only while the panel is built.
struct AppLook {
    const char* name;
    const char* pitch;
    Color color;
    const Sprite& icon;
    std::string_view link;
};

// One app's face on the promotion button: its tile and its name, shown alone when drawn.
GameObject* AppFace(GameObject* button, const AppLook& look)
{
    RectTransform* face = UIFactory::CreateRect(button, look.name);
    face->Stretch();
    Image* tile = UIFactory::CreatePanel(face->gameObject, "Tile", look.color, 0.6f);
    tile->raycastTarget = false;
    // The tile is placed by its centre: 25 + 60 = 85 puts its left edge 25 from the button's and
    // its right edge at 145. The texts start at 175.
    tile->rectTransform().Place({0, 0.5f}, {25 + TileSize / 2, 0}, glm::vec2(TileSize));
    UIFactory::CreateIcon(tile->gameObject, "Icon", look.icon, TileSize * 0.6f);
    ButtonEffects::Wiggle(tile);
    Text* name = Layout::Label(face->gameObject, "TextName", look.name, 52, {TileSize + 55, 24}, {400, 70});
    name->raycastTarget = false;
    Text* pitch = Layout::Label(face->gameObject, "TextPitch", look.pitch, 32, {TileSize + 55, 92}, {420, 50});
    pitch->bold = false;
    pitch->color = UIPalette::TextMuted;
    pitch->raycastTarget = false;
    return face->gameObject;
}

// Stacks the faces of all the apps on one button, with one link for each; PromoButton gets both
// under the same index.
void AddPromotion(GameObject* card, World& world)
{
    Layout::Label(card, "TextMoreGames", "More of our games", 40, {Inset, PromoTop - 64}, {ButtonSize.x, 56})->color =
        UIPalette::TextMuted;
    Button* button = UIFactory::CreateButton(card, "ButtonPromo", "", UIPalette::Row);
    Layout::At(button, {Inset, PromoTop}, PromoSize);
    ButtonEffects::Press(button);
    auto* promo = button->gameObject->AddComponent<PromoButton>();
    promo->Button_ = button;
    GameObject* object = button->gameObject;
    // The array's size is PromoButton::AppCount, so a new app needs that count, an entry here and
    // an entry in faces raised together.
    const std::array<AppLook, PromoButton::AppCount> looks = {{
        {"Wexo", "Link the hexagons", UIPalette::Blue, SpriteLibrary::Star(), GameSettings::StoreLinkPromo1},
        {"Fendu", "Raise your banner", UIPalette::Orange, GameArt::Flag(), GameSettings::StoreLinkPromo2},
        {"Karvo", "Stack the towers", UIPalette::Green, GameArt::Tower(), GameSettings::StoreLinkPromo3},
        {"Plimb", "Ring after ring", UIPalette::Purple, SpriteLibrary::Ring(), GameSettings::StoreLinkPromo4},
        {"Gorrat", "Dig for crystals", UIPalette::Red, GameArt::Crystal(), GameSettings::StoreLinkPromo5},
    }};
    // Must keep the order of looks: the loop pairs the two by index, and a swapped entry would put
    // one app's face in another's field.
    GameObject** faces[] = {&promo->Wexo, &promo->Fendu, &promo->Karvo, &promo->Plimb, &promo->Gorrat};
    for (std::size_t app = 0; app < looks.size(); ++app) {
        *faces[app] = AppFace(object, looks[app]);
        promo->StoreLinks[app] = ConfiguredLink(world, looks[app].link);
    }
    Image* arrow = UIFactory::CreateIcon(object, "Arrow", SpriteLibrary::Chevron(), 56);
    // Centred 58 from the right edge: half the arrow's 56 plus a margin of 30.
    arrow->rectTransform().Place({1, 0.5f}, {-30 - 28, 0}, glm::vec2(56));
}

// The second page: its own heading, the display switches, and the way back to the first.
void AddControlsPage(GameObject* card, SettingsPanelMenu& panel)
{
    // One container for the whole page, so the menu can show or hide it with a single call.
    RectTransform* page = UIFactory::CreateRect(card, "PageControls");
    page->Stretch();
    panel.PageControls = page->gameObject;
    GameObject* object = page->gameObject;
    Layout::Label(object, "TextHeading", "Controls and display", 48, {Inset, ButtonTop(0) - 10}, {ButtonSize.x, 70});
    // Rows here sit half a pitch lower to clear the heading: 160 + 75 = 235, while the heading
    // ends at 150 + 70 = 220.
    panel.buttonForecast = OnOffSwitch(object, "Forecast", "Forecast", ButtonTop(0) + ButtonPitch * 0.5f,
                                       panel.ObjForecastOn, panel.ObjForecastOff);
    // The rows after the note move up by 40, as the note is lower than a button: it ends at 385 +
    // 60 = 445 and this row starts at 460 + 75 - 40 = 495.
    panel.buttonReduceMotion =
        OnOffSwitch(object, "ReduceMotion", "Reduce motion", ButtonTop(2) + ButtonPitch * 0.5f - 40,
                    panel.ObjReduceMotionOn, panel.ObjReduceMotionOff);
    panel.buttonColorBlind =
        OnOffSwitch(object, "ColorBlind", "Colour-blind groups", ButtonTop(3) + ButtonPitch * 0.5f - 40,
                    panel.ObjColorBlindOn, panel.ObjColorBlindOff);
    Text* note = Layout::Label(object, "TextForecastNote", "The arrow shows what a send will leave", 34,
                               {Inset, ButtonTop(1) + ButtonPitch * 0.5f}, {ButtonSize.x, 60});
    note->bold = false;
    note->color = UIPalette::TextMuted;
    // The size in words where the other rows show their state.
    panel.buttonTextSize = Switch(object, "buttonTextSize", "Text size", ButtonTop(4) + ButtonPitch * 0.5f - 40);
    // Created empty; RefreshIndicators() fills in the caption.
    panel.TextTextSize = Layout::Label(panel.buttonTextSize->gameObject, "TextTextSize", "", 44,
                                       {ButtonSize.x - 250, 0}, {210, ButtonSize.y}, TextAnchor::MiddleRight);
    panel.TextTextSize->color = UIPalette::Blue;
    panel.buttonControlsBack = UIFactory::CreateButton(object, "buttonControlsBack", "Back", UIPalette::PanelLight);
    Layout::At(panel.buttonControlsBack, {Inset, ButtonTop(5) + ButtonPitch * 0.5f}, ButtonSize);
    ButtonEffects::Press(panel.buttonControlsBack);
    // The panel starts on its first page.
    page->gameObject->SetActive(false);
}

}

namespace SettingsLayout {

SettingsPanelMenu* Build(GameObject* canvas)
{
    const PanelFrame frame = UIFactory::CreatePanelFrame(canvas, "PanelSettings", "Settings", {CardWidth, CardHeight});
    GameObject* card = frame.card->gameObject;
    // The panel stays hidden while its fields are filled. OnEnable() uses the buttons and
    // TextTextSize, so they must be set before it is first shown.
    auto* panel = frame.AddHiddenBehaviour<SettingsPanelMenu>();
    panel->buttonSettingsBack = frame.close;

    panel->buttonSound = Switch(card, "buttonSound", "Sound", ButtonTop(0));
    GameObject* sound = panel->buttonSound->gameObject;
    // Sound keeps its discs and words as four separate objects, where the other switches group
    // each disc with its word; the menu shows them in pairs.
    panel->ObjSoundOn = Layout::SwitchState(sound, "ObjSoundOn", SpriteLibrary::Check(), UIPalette::Green);
    panel->ObjSoundOff = Layout::SwitchState(sound, "ObjSoundOff", SpriteLibrary::Cross(), UIPalette::Red);
    panel->ObjSoundOn2 = StateWord(sound, "ObjSoundOn2", "On", UIPalette::Green);
    panel->ObjSoundOff2 = StateWord(sound, "ObjSoundOff2", "Off", UIPalette::TextMuted);

    panel->buttonVibration = Switch(card, "buttonVibration", "Vibration", ButtonTop(1));
    GameObject* vibration = panel->buttonVibration->gameObject;
    panel->ObjVibrationOn =
        StateGroup(vibration, "ObjVibrationOn", SpriteLibrary::Check(), UIPalette::Green, "On", UIPalette::Green);
    panel->GreyVibration = StateGroup(vibration, "GreyVibration", SpriteLibrary::Cross(), UIPalette::TextMuted, "Off",
                                      UIPalette::TextMuted);

    panel->buttonRate = UIFactory::CreateButton(card, "buttonRate", "Rate the game", UIPalette::Green);
    Layout::At(panel->buttonRate, {Inset, ButtonTop(2)}, ButtonSize);
    ButtonEffects::Press(panel->buttonRate);
    // Looked up once here and kept as a string, so a later change of the configured link does not
    // reach a panel already built.
    panel->RateUrl = ConfiguredLink(canvas->world(), GameSettings::StoreLinkGame);

    AddCommunity(card, canvas->world());
    AddPromotion(card, canvas->world());
    // Everything so far but the title and the close button is the first page.
    for (std::size_t i = 0; i < card->ChildCount(); ++i)
        if (card->Child(i) != frame.close->gameObject && card->Child(i) != frame.title->gameObject)
            panel->PageMain.push_back(card->Child(i));
    // Created after the loop, so it has to be added to PageMain by hand.
    panel->buttonControls = UIFactory::CreateButton(card, "buttonControls", "Controls and display", UIPalette::Blue);
    Layout::At(panel->buttonControls, {Inset, ButtonTop(4)}, ButtonSize);
    ButtonEffects::Press(panel->buttonControls);
    panel->PageMain.push_back(panel->buttonControls->gameObject);
    // Has to come after the loop above: a page already on the card would land in PageMain and be
    // hidden and shown with the first page.
    AddControlsPage(card, *panel);
    return panel;
}

}
