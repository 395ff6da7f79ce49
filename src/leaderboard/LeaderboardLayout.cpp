/*
 * Builds the leaderboard's object tree in code and stores pointers to its parts in the components
 * that later drive it. Build makes a hidden root, adds LeaderboardUI to it and then fills its
 * references piece by piece: Tab hands back the underlines, Row makes the list's items, Notices
 * makes the offline, loading and reset messages. No data is loaded here; that starts when
 * OpenButton's listener activates the root and LeaderboardUI::OnEnable runs. Creation order
 * matters, since later siblings are drawn over earlier ones, and the positions are fixed numbers
 * that must be kept in step by hand.
 */
#include "leaderboard/LeaderboardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "leaderboard/LeaderboardRows.h"
#include "leaderboard/LeaderboardUI.h"
#include "leaderboard/LeaderboardUIItem.h"
#include "leaderboard/PanelLeaderboardName.h"
#include "ui/Layout.h"

#include <glm/vec2.hpp>

namespace LeaderboardLayout {

namespace {
constexpr float PanelWidth = 1000;
// The place badge in Row counts on this height: 14 above + 68 + 14 below = 96.
constexpr float RowHeight = 96;
// The card is 1560 tall, so a list from 520 down to 520 + 1010 = 1530 leaves 30 units free at its
// foot.
constexpr float ListTop = 520;
constexpr float ListHeight = 1010;

// By the top-left corner inside the parent, reference units, y down.
void At(Component* element, glm::vec2 topLeft, glm::vec2 size)
{
    // Place is given the centre, hence half the size on top of the corner: a tab at {40, 300}
    // sized {450, 130} is placed at {265, 365}.
    element->gameObject->GetComponent<RectTransform>()->Place({0, 0}, topLeft + size * 0.5f, size);
}

// Serves fixed captions as well as texts filled in later; the returned pointer lets a caller
// override the default light colour.
Text* Label(GameObject* parent, const std::string& name, const std::string& text, float size, glm::vec2 topLeft,
            glm::vec2 box, TextAnchor alignment = TextAnchor::MiddleLeft, bool bold = false)
{
    Text* label = UIFactory::CreateText(parent, name, text, size, UIPalette::TextLight, alignment);
    label->bold = bold;
    At(label, topLeft, box);
    return label;
}

// A tab with its gold underline, the mark of the open one. The open tab cannot be pressed and
// shows in full colour; the other one is dimmed.
Button* Tab(GameObject* panel, const std::string& name, const std::string& label, float left, GameObject*& underline)
{
    Button* tab = UIFactory::CreateButton(panel, name, label, UIPalette::Blue);
    At(tab, {left, 300}, {450, 130});
    // LeaderboardUI::Setup makes the open tab non-interactable, so the disabled colour is the one
    // an open tab wears.
    tab->colors.disabledColor = Color::White();
    tab->colors.normalColor = Color(0.55f, 0.58f, 0.7f, 1.0f);
    tab->colors.highlightedColor = Color(0.65f, 0.68f, 0.8f, 1.0f);
    Image* bar = UIFactory::CreatePanel(panel, name + "Active", UIPalette::Gold, 2.0f);
    // Inset by 40 on both sides: 450 - 2 * 40 = 370. Its top at 440 lies 10 below the tab's lower
    // edge, 300 + 130.
    At(bar, {left + 40, 440}, {370, 12});
    // Written straight into the screen's field through the reference, so that Setup can switch the
    // underline with the tab.
    underline = bar->gameObject;
    return tab;
}

// Builds one list row, empty and inactive; LeaderboardUI::ShowRows fills and activates as many as
// it needs. The highlight is created before the badge and the texts so that it lies behind them.
LeaderboardUIItem* Row(GameObject* content, int index)
{
    Image* back = UIFactory::CreatePanel(content, "Row" + std::to_string(index), UIPalette::Row);
    back->rectTransform().sizeDelta = {0, RowHeight};
    GameObject* row = back->gameObject;
    auto* item = row->AddComponent<LeaderboardUIItem>();
    Image* highlight = UIFactory::CreatePanel(row, "ObjPlyer", UIPalette::Blue);
    highlight->rectTransform().Stretch();
    highlight->raycastTarget = false;
    // Rows 0, 1 and 2 get a gold badge and dark digits. The style is fixed by position when the
    // row is built, not by the label shown later.
    Image* place = UIFactory::CreatePanel(row, "Place", index < 3 ? UIPalette::Gold : UIPalette::PanelLight, 2.0f);
    At(place, {14, 14}, {130, 68});
    item->TextIndex = UIFactory::CreateText(place->gameObject, "TextIndex", "", 38,
                                            index < 3 ? UIPalette::TextDark : UIPalette::TextLight);
    item->TextIndex->bold = true;
    item->TextIndex->rectTransform().Stretch();
    item->TextName = Label(row, "TextName", "", 42, {170, 0}, {500, RowHeight});
    Layout::FitName(*item->TextName);
    item->TextScore = Label(row, "TextScore", "", 44, {640, 0}, {260, RowHeight}, TextAnchor::MiddleRight, true);
    item->ObjPlyer = highlight->gameObject;
    row->SetActive(false);
    return item;
}

// The component is added before its InputUserName exists. That works because Build has already
// hidden the root: PanelLeaderboardName::OnEnable uses the field at once.
PanelLeaderboardName* NameField(GameObject* panel)
{
    RectTransform* group = UIFactory::CreateRect(panel, "PanelLeaderboardName");
    At(group, {40, 150}, {920, 120});
    auto* name = group->gameObject->AddComponent<PanelLeaderboardName>();
    Label(group->gameObject, "TextCaption", "Your name", 44, {0, 0}, {300, 120});
    name->InputUserName = UIFactory::CreateInputField(group->gameObject, "InputUserName", "Your name");
    name->InputUserName->characterLimit = 32; // the server's limit
    // Caption and field share the group's width of 920: 300 + 620.
    At(name->InputUserName, {300, 5}, {620, 110});
    return name;
}

// The offline and loading groups lie over the list's area, and LeaderboardUI::Load keeps just one
// of the three active. Call this after the scroll view is made, so that the notices end up on top
// of it.
void Notices(LeaderboardUI& screen, GameObject* panel)
{
    RectTransform* offline = UIFactory::CreateRect(panel, "ObjNotLoaded");
    At(offline, {40, ListTop + 300}, {920, 400});
    UIFactory::CreateIcon(offline->gameObject, "Icon", SpriteLibrary::Cross(), 120)->rectTransform().anchoredPosition =
        {0, -130};
    Label(offline->gameObject, "TextOffline", "No internet connection", 52, {0, 170}, {920, 80},
          TextAnchor::MiddleCenter, true);
    Label(offline->gameObject, "TextHint", "Connect and open the leaderboard again.", 38, {0, 260}, {920, 70},
          TextAnchor::MiddleCenter)
        ->color = UIPalette::TextMuted;
    screen.ObjNotLoaded = offline->gameObject;

    RectTransform* loader = UIFactory::CreateRect(panel, "ObjLoader");
    At(loader, {40, ListTop + 300}, {920, 300});
    Label(loader->gameObject, "TextLoading", "Loading", 52, {0, 40}, {920, 80}, TextAnchor::MiddleCenter, true);
    screen.TextLoader =
        Label(loader->gameObject, "TextDots", ".", 120, {0, 110}, {920, 140}, TextAnchor::MiddleCenter, true);
    screen.TextLoader->color = UIPalette::Gold;
    screen.ObjLoader = loader->gameObject;

    // Over the foot of the list, which scrolls under it.
    Image* reset = UIFactory::CreatePanel(panel, "ObjBoardReset", UIPalette::Red, 2.0f);
    // Ends exactly where the list does: from 1530 - 160 = 1370 down to 1530.
    At(reset, {20, ListTop + ListHeight - 160}, {960, 160});
    // Lets the pointer reach the list beneath, which can then still be dragged here.
    reset->raycastTarget = false;
    screen.TextBoardReset = Label(reset->gameObject, "TextBoardReset", "", 34, {24, 14}, {912, 132});
    // The message includes a file name whose length is not known here, so the text size adapts to
    // the fixed box.
    screen.TextBoardReset->bestFit = true;
    screen.ObjBoardReset = reset->gameObject;
}
}

Screen Build(GameObject* canvas)
{
    RectTransform* root = UIFactory::CreateRect(canvas, "LeaderboardUI");
    root->Stretch();
    root->gameObject->SetActive(false); // shown by its button, once every reference is filled
    // Square, as under every other panel: the whole screen dims.
    Image* backdrop = UIFactory::CreateImage(root->gameObject, "Backdrop", nullptr, UIPalette::Backdrop);
    backdrop->rectTransform().Stretch();
    Image* card = UIFactory::CreatePanel(root->gameObject, "Panel", UIPalette::Panel);
    // Below the currency bar and above the advert banner.
    card->rectTransform().Place({0.5f, 0}, {0, 170}, {PanelWidth, 1560}, {0.5f, 0});
    GameObject* panel = card->gameObject;

    // Added early so that the calls below can write into its fields. OnEnable uses them without
    // null checks, so a new reference must be filled before the root is shown.
    auto* screen = root->gameObject->AddComponent<LeaderboardUI>();
    Label(panel, "TextTitle", "Leaderboard", 64, {0, 30}, {PanelWidth, 100}, TextAnchor::MiddleCenter, true)
        ->shadowColor = UIPalette::Shadow;
    screen->ButtonClose = UIFactory::CreateCloseButton(panel);
    PanelLeaderboardName* name = NameField(panel);

    screen->ButtonScore = Tab(panel, "ButtonScore", "Score", 40, screen->ObjScoreActive);
    screen->ButtonKills = Tab(panel, "ButtonKills", "Kills", 510, screen->ObjKillsActive);
    Label(panel, "TextPlace", "Place", 36, {54, 460}, {160, 60})->color = UIPalette::TextMuted;
    Label(panel, "TextName", "Name", 36, {226, 460}, {300, 60})->color = UIPalette::TextMuted;
    // Both headers occupy the same box; Setup shows the one that belongs to the open tab.
    Text* scoreHeader = Label(panel, "ObjScore", "Score", 36, {700, 460}, {250, 60}, TextAnchor::MiddleRight);
    Text* killsHeader = Label(panel, "ObjKills", "Kills", 36, {700, 460}, {250, 60}, TextAnchor::MiddleRight);
    scoreHeader->color = killsHeader->color = UIPalette::TextMuted;
    screen->ObjScore = scoreHeader->gameObject;
    screen->ObjKills = killsHeader->gameObject;

    ScrollRect* scroll = UIFactory::CreateScrollView(panel, "ObjLoaded", UIPalette::Backdrop);
    At(scroll, {20, ListTop}, {960, ListHeight});
    // The <= is needed: indices 0 to 50 make 51 rows, the top 50 and one for a player who is not
    // among them.
    for (int i = 0; i <= LeaderboardRows::TopCount; ++i)
        screen->Items.push_back(Row(UIFactory::ContentOf(*scroll), i));
    screen->Scroll = scroll;
    screen->ObjLoaded = scroll->gameObject;
    Notices(*screen, panel);
    return {screen, name};
}

// The listener keeps the raw screen pointer, so the screen must live as long as the button can be
// pressed.
Button* OpenButton(GameObject* canvas, LeaderboardUI* screen)
{
    Button* button = UIFactory::CreateButton(canvas, "ButtonLeaderboard", "", UIPalette::Gold);
    // Centred at {100, 260}, so it covers 30 to 170 across and 190 to 330 down.
    button->gameObject->GetComponent<RectTransform>()->Place({0, 0}, {100, 260}, {140, 140});
    UIFactory::CreateIcon(button->gameObject, "Icon", SpriteLibrary::Star(), 80);
    button->gameObject->SetAsFirstSibling(); // under the screens it opens
    button->onClick.AddListener([screen] { screen->gameObject->SetActive(true); });
    return button;
}

}
