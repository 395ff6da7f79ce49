/*
 * Builds the heroes screen: a card with three tabs, the heroes view and the colours view inside
 * it, and the portal as a panel of its own. Each Build function creates widgets and stores them in
 * UIPanelCharacters. Build sets the order: the panel component and its figures come first, because
 * the hero list reads them, and the sibling order is settled at the end. Positions in the heroes
 * view count from ViewTop, not from the top of the card.
 */
#include "heroes/HeroesLayout.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "heroes/HeroListLayout.h"
#include "heroes/PortalLayout.h"
#include "heroes/QualityLook.h"
#include "heroes/UIPanelCharacterPerks.h"
#include "heroes/UIPanelCharacters.h"
#include "heroes/UIPanelPortal.h"
#include "shop/ColorShopLayout.h"
#include "ui/Layout.h"
#include "ui/PanelBelowCurrencyBar.h"

namespace {

constexpr float CardWidth = 1030.0f;
// The margin on both sides of the card. The hero list is centred by its own sums and starts at 32
// too, so a change here would put it out of line with the preview and the buttons.
constexpr float Inset = 32.0f;
constexpr float TabsTop = 118.0f;
// The tabs end short of the close button in the card's corner (120 across, 20 in), which reaches
// below the title into their row.
constexpr float TabsRight = CardWidth - 20 - 120 - 24;
constexpr float TabGap = 24.0f;
// The three tabs share what lies between Inset and TabsRight: (866 - 32 - 48) / 3 = 262 each, so
// they start at 32, 318 and 604 and the last ends at 866.
constexpr glm::vec2 TabSize{(TabsRight - Inset - 2 * TabGap) / 3, 120};
// Clears the tabs: they end at 238 and their gold frames at 246.
constexpr float ViewTop = 256.0f;
constexpr float PreviewSize = 400.0f;
constexpr float PreviewFigureSize = 440.0f;
constexpr Color PreviewBackdrop = Color::Rgb(206, 216, 236);
// 32 + 400 + 28 = 460, which leaves 538 for DetailWidth.
constexpr float DetailLeft = Inset + PreviewSize + 28;
constexpr float DetailWidth = CardWidth - DetailLeft - Inset;
// The preview ends at 400 and the buttons at 430 + 130 = 560, which leaves 30 above them and 30
// below, before the list at 590.
constexpr float ButtonsTop = 430.0f; // inside the view
// Two of these fit side by side between the insets: 966 - 2 * 468 leaves 30 between them.
constexpr glm::vec2 ActionSize{468, 130};
constexpr float ListTop = 590.0f;
constexpr float PerkRowHeight = 50.0f;
constexpr float PerkTitleWidth = 212.0f; // "Max units" with a gap before its value
constexpr float PerkIncrementColumn = 160.0f; // the increments line up past the widest value, "+59.5%"

struct Tab {
    Button* button = nullptr;
    GameObject* highlight = nullptr;
};

// Makes a tab and its highlight, a gold panel 8 larger on each side. The highlight is created
// first so that the button lies over it and only a rim shows. The names follow from name:
// "ButtonUnits" gives "ObjButtonUnitsActive".
Tab AddTab(GameObject* card, const char* name, const char* label, const Color& color, float left)
{
    Tab tab;
    Image* highlight = UIFactory::CreatePanel(card, std::string("Obj") + name + "Active", UIPalette::Gold);
    Layout::At(highlight, {left - 8, TabsTop - 8}, TabSize + glm::vec2(16));
    highlight->raycastTarget = false;
    tab.highlight = highlight->gameObject;
    tab.button = UIFactory::CreateButton(card, name, label, color);
    // The open tab cannot be pressed; it keeps its colour inside the gold frame rather than the
    // grey of a button that is switched off.
    tab.button->colors.disabledColor = Color::White();
    Layout::At(tab.button, {left, TabsTop}, TabSize);
    return tab;
}

void BuildTabs(GameObject* card, UIPanelCharacters& panel)
{
    const float pitch = TabSize.x + TabGap;
    const Tab units = AddTab(card, "ButtonUnits", "Heroes", UIPalette::Blue, Inset);
    const Tab colors = AddTab(card, "ButtonColors", "Colours", UIPalette::Blue, Inset + pitch);
    const Tab portal = AddTab(card, "ButtonPortals", "Portal", UIPalette::Purple, Inset + 2 * pitch);
    // The panel is handed only the other two highlights, so this one is switched off here.
    portal.highlight->SetActive(false);
    panel.ButtonUnits = units.button;
    panel.ObjButtonUnitsActive = units.highlight;
    panel.ButtonColors = colors.button;
    panel.ObjButtonColorsActive = colors.highlight;
    panel.ButtonPortals = portal.button;
}

void BuildPreview(GameObject* view, UIPanelCharacters& panel)
{
    RectTransform* box = UIFactory::CreateRect(view, "Preview");
    Layout::At(box, {Inset, 0}, glm::vec2(PreviewSize));
    panel.Marks = QualityLook::Frames(box->gameObject, 40);
    Image* inside = QualityLook::Inside(box->gameObject, 12, 58);
    // Light, so a figure in any of the player's colours (most are mid blues and reds) stands out.
    inside->color = PreviewBackdrop;
    // Starts without a sprite; the panel holds the image so that the viewed hero's figure can be
    // put in later.
    panel.CurrentCharacterSkin = UIFactory::CreateImage(inside->gameObject, "CurrentCharacterSkin", nullptr);
    panel.CurrentCharacterSkin->preserveAspect = true;
    // The figure's canvas has a margin all round: scaled so the figure itself, from the tip of a
    // raised weapon to its feet, fills the inside of the frame.
    Layout::Centred(panel.CurrentCharacterSkin, -PreviewFigureSize * 0.04f, glm::vec2(PreviewFigureSize));
}

struct PerkRowLook {
    const char* row;
    const char* text;
    const char* title;
};

// Builds the box of perk rows and fills the fields of UIPanelCharacterPerks with them. The values
// start empty. At its full five rows the box is 5 * 50 + 16 = 266 high; placed at 160 it ends at
// 426, just above the buttons at 430, so a sixth row or taller rows would run into them.
UIPanelCharacterPerks* BuildPerks(GameObject* view, float top)
{
    Image* box = UIFactory::CreatePanel(view, "PanelPerks", UIPalette::Field);
    // Held by its top-left corner, the box shrinks to the rows the hero has: no blank sheet
    // under a one-perk hero.
    box->rectTransform().Place({0, 0}, {DetailLeft, top}, {DetailWidth, 5 * PerkRowHeight + 16}, {0, 0});
    auto* stack = box->gameObject->AddComponent<VerticalLayoutGroup>();
    // The 8 above and 8 below are the 16 in the box's height, and 20 + 16 at the sides are the 36
    // taken off the width of each row.
    stack->padding = {20, 8, 16, 8};
    stack->fitContent = true;
    auto* perks = box->gameObject->AddComponent<UIPanelCharacterPerks>();
    // This table and the two arrays of field addresses below are matched by index, so a perk must
    // have the same place in all three. Swapping two entries in one of them would still compile
    // but show a value under the wrong title.
    const PerkRowLook looks[] = {
        {"PerkMoveSpeed", "TextPerkMoveSpeed", "Speed"},
        {"PerkDoubleUnits", "TextPerkDoubleUnits", "Double"},
        {"PerkShield", "TextPerkShield", "Shield"},
        {"PerkMoney", "TextPerkMoney", "Coins"},
        {"PerkStartingUnits", "TextPerkStartingUnits", "Max units"},
    };
    // Addresses of the component's own fields, so the loop can fill them in through the pointers.
    GameObject** rows[] = {&perks->PerkMoveSpeed, &perks->PerkDoubleUnits, &perks->PerkShield, &perks->PerkMoney,
                           &perks->PerkStartingUnits};
    Text** texts[] = {&perks->TextPerkMoveSpeed, &perks->TextPerkDoubleUnits, &perks->TextPerkShield,
                      &perks->TextPerkMoney, &perks->TextPerkStartingUnits};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        RectTransform* row = UIFactory::CreateRect(box->gameObject, looks[i].row);
        row->SetSize({DetailWidth - 36, PerkRowHeight});
        Text* title = UIFactory::CreateText(row->gameObject, "TextTitle", looks[i].title, 32, UIPalette::TextDark,
                                            TextAnchor::MiddleLeft);
        title->bold = true;
        Layout::At(title, {0, 0}, {PerkTitleWidth, PerkRowHeight});
        Text* value =
            UIFactory::CreateText(row->gameObject, looks[i].text, "", 32, UIPalette::TextDark, TextAnchor::MiddleLeft);
        value->bold = true;
        // A tab character in the value moves what follows to 160, so the increments start at the
        // same place in every row. The value has 502 - 212 = 290 in width, which leaves them 130.
        value->tabStop = PerkIncrementColumn;
        Layout::At(value, {PerkTitleWidth, 0}, {DetailWidth - 36 - PerkTitleWidth, PerkRowHeight});
        *rows[i] = row->gameObject;
        *texts[i] = value;
    }
    return perks;
}

void BuildDetails(GameObject* view, UIPanelCharacters& panel)
{
    panel.TextHeroName = Layout::Label(view, "TextHeroName", "", 64, {DetailLeft, 0}, {DetailWidth, 84});
    // A long name shrinks to stay within DetailWidth instead of running off the card.
    panel.TextHeroName->bestFit = true;
    Layout::Label(view, "TextLevelTitle", "Level", 44, {DetailLeft, 86}, {150, 64});
    panel.TextHeroLevel = Layout::Label(view, "TextHeroLevel", "1", 56, {DetailLeft + 150, 82}, {200, 70});
    panel.TextHeroLevel->color = UIPalette::Gold;
    // Starts 10 below the level's label, which ends at 150.
    panel.PanelPerks = BuildPerks(view, 160);
}

// Builds four buttons for two places: Select and "Find in portal" share the left one, the coin and
// duplicate upgrades the right one. Only one button of each pair should be active at a time, or
// they lie on top of each other.
void BuildActions(GameObject* view, UIPanelCharacters& panel)
{
    const glm::vec2 left{Inset, ButtonsTop};
    const glm::vec2 right{CardWidth - Inset - ActionSize.x, ButtonsTop};
    panel.ButtonSelect = UIFactory::CreateButton(view, "ButtonSelect", "Select", UIPalette::Green);
    Layout::At(panel.ButtonSelect, left, ActionSize);
    panel.ButtonNotAvailable = UIFactory::CreateButton(view, "ButtonNotAvailable", "Find in portal", UIPalette::Purple);
    Layout::At(panel.ButtonNotAvailable, left, ActionSize);

    panel.ButtonUpgradeCoins = Layout::CoinButton(view, "ButtonUpgradeCoins", "0");
    Layout::At(panel.ButtonUpgradeCoins, right, ActionSize);
    // The price is the coin button's own label, so changing this text changes the button.
    panel.TextUpgradeCoinsPrice = UIFactory::LabelOf(*panel.ButtonUpgradeCoins);

    // Has no label of its own and a white base; the quality frames and the two labels below make
    // up its look.
    panel.ButtonUpgradeDuplicates = UIFactory::CreateButton(view, "ButtonUpgradeDuplicates", "", Color::White());
    Layout::At(panel.ButtonUpgradeDuplicates, right, ActionSize);
    GameObject* duplicates = panel.ButtonUpgradeDuplicates->gameObject;
    panel.ButtonUpgradeDuplicatesQuality = QualityLook::Frames(duplicates, 0);
    Layout::Label(duplicates, "TextUnlock", "Unlock", 44, {24, 0}, {200, ActionSize.y});
    // Right-aligned and ending at 220 + 224 = 444, so it keeps the same 24 from the edge as
    // "Unlock" does on the left.
    panel.TextUpgradeDuplicates = Layout::Label(duplicates, "TextUpgradeDuplicates", "0/1", 52, {220, 0},
                                                {ActionSize.x - 244, ActionSize.y}, TextAnchor::MiddleRight);
}

}

namespace HeroesLayout {

UIPanelCharacters* Build(GameObject* canvas, const std::vector<HeroFigure>& figures)
{
    const PanelFrame frame = PanelBelowCurrencyBar::Build(canvas, "PanelCharacters", "Heroes", CardWidth);
    GameObject* card = frame.card->gameObject;
    auto* panel = frame.AddHiddenBehaviour<UIPanelCharacters>();
    panel->ButtonClose = frame.close;
    // Must come before HeroListLayout::Build, which looks up each cell's sprite in Figures; with
    // the list still empty, every cell would be built without a figure.
    panel->Figures = figures;
    BuildTabs(card, *panel);

    RectTransform* units = UIFactory::CreateRect(card, "ObjUnitsActive");
    // The view fills the card from ViewTop down; the preview, details, actions and list are its
    // children, so they are shown and hidden together.
    units->Stretch(0, ViewTop, 0, 0);
    panel->ObjUnitsActive = units->gameObject;
    BuildPreview(units->gameObject, *panel);
    BuildDetails(units->gameObject, *panel);
    BuildActions(units->gameObject, *panel);
    HeroListLayout::Build(units->gameObject, *panel, CardWidth, ListTop);

    panel->ObjColorsActive = ColorShopLayout::Build(card, ViewTop);
    // The colours view takes the same space as the heroes view, so it starts hidden.
    panel->ObjColorsActive->SetActive(false);
    // Built on the frame's panel rather than in the card, and given the card's size.
    panel->PanelPortal = PortalLayout::Build(frame.panel, *panel, figures, frame.card->rectTransform().sizeDelta);
    // Later siblings are drawn on top. The close button is raised over the views built after it,
    // and the portal is raised last, so it covers whatever shares its parent.
    frame.close->gameObject->SetAsLastSibling();
    panel->PanelPortal->gameObject->SetAsLastSibling();
    return panel;
}

}
