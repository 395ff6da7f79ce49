#include "menu/MenuLayout.h"

#include "engine/ads/AdBanner.h"
#include "engine/core/World.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelFrame.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UIPalette.h"
#include "heroes/UIPanelPortal.h"
#include "menu/Menu.h"
#include "menu/ProgressionManager.h"
#include "progress/UpgradeRules.h"
#include "ui/AspectRatioScaleFixer.h"
#include "ui/ButtonEffects.h"
#include "ui/CanvasIpad.h"
#include "ui/GameArt.h"
#include "ui/IphoneXFixer.h"
#include "ui/Layout.h"

#include <array>

namespace {

constexpr float Margin = 24.0f;
constexpr float ScreenButtonSize = 150.0f;
constexpr float ScreenButtonPitch = 214.0f;
constexpr float ColumnsTop = 196.0f;
constexpr float BadgeSize = 64.0f;
constexpr float DotSize = 44.0f;
// Wide enough for "Settings" and "Missions", narrow enough to stay on a 9:16 screen.
constexpr glm::vec2 CaptionTagSize{176, 48};
constexpr Color LockedTint = Color(0.55f, 0.56f, 0.62f, 1.0f);
constexpr glm::vec2 LevelTagSize{460, 96}; // "Level 26" with room at its ends
constexpr float UpgradeCardHeight = 310.0f;
// The low block stays clear of the advertising banner along the bottom edge.
constexpr float BottomClear = AdBanner::Height + 24.0f;
// A tablet leaves room at the sides: the two columns move out into it, as far as the widest
// of the usual phones (height over width 1.5) still has room for.
constexpr float TabletColumnsShift = 50.0f;
constexpr float TabletUpgradesScale = 0.78f;
// Clear of the notch of the long phones.
constexpr float NotchClear = 12.0f;
constexpr glm::vec2 TutorialArrowSize{100, 150}; // pointing up: head on top of the stem
constexpr float TopBarBottom = Margin + 124.0f;
// Between the level's frame and the buttons around it.
constexpr float FrameGap = 24.0f;
constexpr glm::vec2 NoticeCardSize{900, 720};

struct ScreenButton {
    Button* button = nullptr;
    Image* icon = nullptr;
    GameObject* lock = nullptr;
    GameObject* dot = nullptr;
};

struct ScreenButtonLook {
    const char* name;
    const char* caption;
    const Sprite& icon;
    Color color;
};

// The padlock over a button's top-left corner, hidden until the feature locks show it.
GameObject* AddLockBadge(GameObject* button, float size)
{
    Image* lock = UIFactory::CreateIcon(button, "ObjLocked", GameArt::Lock(), size);
    lock->rectTransform().Place({0, 0}, {-8, -8}, glm::vec2(size), {0, 0});
    lock->gameObject->SetActive(false);
    return lock->gameObject;
}

// A round screen button with its caption, its lock badge (top-left) and its ready dot
// (top-right), hidden until the menu's rules show them.
ScreenButton AddScreenButton(GameObject* canvas, const ScreenButtonLook& look, glm::vec2 topLeft)
{
    ScreenButton made;
    made.button = UIFactory::CreateButton(canvas, look.name, "", look.color);
    made.button->gameObject->GetComponent<Image>()->pixelsPerUnitMultiplier = 0.6f;
    // Greyed but solid while locked: a see-through button over the map reads as a smudge.
    made.button->colors.disabledColor = LockedTint;
    Layout::At(made.button, topLeft, glm::vec2(ScreenButtonSize));
    GameObject* object = made.button->gameObject;
    ButtonEffects::Press(made.button);
    auto* fixer = object->AddComponent<AspectRatioScaleFixer>();
    fixer->Rect = object->GetComponent<RectTransform>();
    fixer->NeedChangeAnchoredPosition = true;
    fixer->AnchoredPositionNormal = fixer->AnchoredPositionIPhoneX = fixer->Rect->anchoredPosition;
    const float outwards = topLeft.x < 1080 / 2 ? -TabletColumnsShift : TabletColumnsShift;
    fixer->AnchoredPositionIPad = fixer->Rect->anchoredPosition + glm::vec2(outwards, 0);
    made.icon = UIFactory::CreateIcon(object, "Icon", look.icon, ScreenButtonSize * 0.56f);
    // The caption sits on a dark tag: white text alone is lost on the pale land of the map.
    Image* tag = UIFactory::CreatePanel(object, "CaptionTag", UIPalette::Panel.WithAlpha(0.8f), 2.0f);
    tag->raycastTarget = false;
    tag->rectTransform().Place({0.5f, 1.0f}, {0, 6}, CaptionTagSize, {0.5f, 0.0f});
    tag->gameObject->SetAsFirstSibling();
    Text* caption = UIFactory::LabelOf(*made.button);
    caption->text = look.caption;
    caption->fontSize = 32;
    caption->rectTransform().Place({0.5f, 1.0f}, {0, 6}, CaptionTagSize, {0.5f, 0.0f});
    made.lock = AddLockBadge(object, BadgeSize);
    Image* dot = UIFactory::CreateCircle(object, "ObjReady", UIPalette::Red, DotSize);
    dot->raycastTarget = false;
    dot->rectTransform().Place({1, 0}, {8, -8}, glm::vec2(DotSize), {1, 0});
    made.dot = dot->gameObject;
    made.dot->SetActive(false);
    return made;
}

Button* BuildTopBar(GameObject* canvas)
{
    Image* bar = UIFactory::CreatePanel(canvas, "TopBar", UIPalette::Panel.WithAlpha(0.92f));
    Layout::At(bar, {Margin, Margin}, {1080 - 2 * Margin, TopBarBottom - Margin});
    auto* notch = bar->gameObject->AddComponent<IphoneXFixer>();
    notch->Rect = &bar->rectTransform();
    notch->vectorIphone = {0, NotchClear};
    Button* profile = UIFactory::CreateButton(bar->gameObject, "ButtonUserInfo", "", UIPalette::Blue);
    profile->gameObject->GetComponent<Image>()->pixelsPerUnitMultiplier = 0.6f;
    Layout::At(profile, {12, 12}, {100, 100});
    UIFactory::CreateIcon(profile->gameObject, "Icon", SpriteLibrary::Star(), 64);
    AddLockBadge(profile->gameObject, 48);
    Layout::Balance(bar->gameObject, "TextCoins", GameArt::Coin(), false, {140, 20});
    Layout::Balance(bar->gameObject, "TextCrystals", GameArt::Crystal(), true, {500, 20});
    return profile;
}

struct Upgrade {
    Button* buy = nullptr;
    Button* video = nullptr;
    Text* level = nullptr;
};

// A card of the upgrade row: its name and level on top, the coin price of the next level, and
// the same level for a video.
Upgrade AddUpgrade(GameObject* row, const char* kind, const char* title, float x)
{
    Image* card = UIFactory::CreatePanel(row, std::string("Upgrade") + kind, UIPalette::Panel.WithAlpha(0.92f));
    Layout::At(card, {x, 0}, {320, UpgradeCardHeight});
    Layout::Label(card->gameObject, "TextTitle", title, 40, {16, 8}, {184, 70});
    Upgrade made;
    made.level = Layout::Label(card->gameObject, "TextLevel", "", 32, {196, 8}, {108, 70}, TextAnchor::MiddleRight);
    made.level->color = UIPalette::Gold;
    made.buy = Layout::CoinButton(card->gameObject, std::string("ButtonUpgrade") + kind + "Buy",
                                  std::to_string(UpgradeRules::Price(0)));
    Layout::At(made.buy, {20, 86}, {280, 100});
    made.video = Layout::VideoButton(card->gameObject, std::string("ButtonUpgrade") + kind + "Video", "Free");
    Layout::At(made.video, {20, 198}, {280, 100});
    return made;
}

// Two figures side by side, the mark of games with friends: no icon of the set says "people".
void AddFriendsGlyph(GameObject* button)
{
    for (const float x : {-26.0f, 26.0f}) {
        const Color tone = x < 0 ? Color::White() : Color(0.85f, 0.9f, 1.0f, 1.0f);
        Image* head = UIFactory::CreateCircle(button, "Head", tone, 34);
        head->raycastTarget = false;
        head->rectTransform().Place({0.5f, 0.5f}, {x, -22}, glm::vec2(34), {0.5f, 0.5f});
        Image* body = UIFactory::CreatePanel(button, "Body", tone, 3.0f);
        body->raycastTarget = false;
        body->rectTransform().Place({0.5f, 0.5f}, {x, 22}, {46, 40}, {0.5f, 0.5f});
    }
}

void BuildColumns(GameObject* canvas, Menu& menu, ProgressionManager& locks)
{
    const float left = Margin;
    const float right = 1080 - Margin - ScreenButtonSize;
    auto at = [](float x, int row) { return glm::vec2(x, ColumnsTop + ScreenButtonPitch * row); };

    const ScreenButton heroes =
        AddScreenButton(canvas, {"ButtonUnits", "Heroes", GameArt::Flag(), UIPalette::Blue}, at(left, 0));
    const ScreenButton portal =
        AddScreenButton(canvas, {"ButtonPortal", "Portal", SpriteLibrary::Ring(), UIPalette::Purple}, at(left, 1));
    const ScreenButton shop =
        AddScreenButton(canvas, {"ButtonShop", "Shop", GameArt::Coin(), UIPalette::Orange}, at(left, 2));
    const ScreenButton settings = AddScreenButton(
        canvas, {"buttonSettings", "Settings", SpriteLibrary::Chevron(), UIPalette::PanelLight}, at(left, 3));
    const ScreenButton missions =
        AddScreenButton(canvas, {"ButtonMissions", "Missions", SpriteLibrary::Check(), UIPalette::Green}, at(right, 0));
    const ScreenButton achievements = AddScreenButton(
        canvas, {"ButtonAchievements", "Awards", SpriteLibrary::Star(), UIPalette::Orange}, at(right, 1));
    const ScreenButton pvp =
        AddScreenButton(canvas, {"ButtonStartPVP", "PvP", SpriteLibrary::Cross(), UIPalette::Red}, at(right, 2));
    const ScreenButton league =
        AddScreenButton(canvas, {"ButtonPVPLeaderboard", "League", GameArt::Tower(), UIPalette::Blue}, at(right, 3));
    // Beside the simulated PvP, and open with it.
    const ScreenButton friends =
        AddScreenButton(canvas, {"ButtonFriends", "Friends", SpriteLibrary::Circle(), UIPalette::Purple},
                        at(right - ScreenButtonPitch * 0.8f, 2));
    friends.icon->gameObject->SetActive(false);
    AddFriendsGlyph(friends.button->gameObject);

    menu.Screens.ButtonUnits = heroes.button;
    menu.Screens.ButtonPortal = portal.button;
    menu.Screens.ButtonShop = shop.button;
    menu.Screens.buttonSettings = settings.button;
    menu.Screens.ButtonMissions = missions.button;
    menu.Screens.ButtonAchievements = achievements.button;
    menu.Screens.ButtonStartPVP = pvp.button;
    menu.Screens.ButtonPVPLeaderboard = league.button;
    menu.Screens.ButtonFriends = friends.button;
    menu.Screens.ObjMissionDone = missions.dot;
    menu.Screens.ObjAchievementDone = achievements.dot;

    locks.ButtonUnits = heroes.button;
    locks.ObjLockedUnits = heroes.lock;
    locks.ImageUnits = heroes.icon;
    locks.ButtonPortal = portal.button;
    locks.ObjLockedPortal = portal.lock;
    locks.ImagePortal = portal.icon;
    locks.ButtonShop = shop.button;
    locks.ObjLockedShop = shop.lock;
    locks.ImageShop = shop.icon;
    locks.ButtonQuests = missions.button;
    locks.ObjLockedQuests = missions.lock;
    locks.ImageQuests = missions.icon;
    locks.ButtonAchievements = achievements.button;
    locks.ObjLockedAchievements = achievements.lock;
    locks.ImageAchievements = achievements.icon;
    locks.ButtonPVP = pvp.button;
    locks.ObjLockedPVP = pvp.lock;
    locks.ObjUnlockedPVP = friends.button->gameObject;
    locks.ButtonRanking = league.button;
    locks.ObjLockedRanking = league.lock;
}

void BuildBottom(GameObject* canvas, Menu& menu)
{
    RectTransform* row = UIFactory::CreateRect(canvas, "Upgrades");
    Layout::AtBottom(row, {36, BottomClear + 304}, {1008, UpgradeCardHeight});
    // A tablet's frame is shorter: the row comes up level with the columns' last buttons and
    // shrinks to fit between them.
    auto* tablet = row->gameObject->AddComponent<AspectRatioScaleFixer>();
    tablet->Rect = row;
    tablet->NeedChangeSize = true;
    tablet->RectSizeIPad = glm::vec3(TabletUpgradesScale);
    const Upgrade units = AddUpgrade(row->gameObject, "Units", "Units", 0);
    const Upgrade spawn = AddUpgrade(row->gameObject, "Spawn", "Spawn", 344);
    const Upgrade profit = AddUpgrade(row->gameObject, "Profit", "Profit", 688);
    menu.Upgrades.ButtonUpgradeUnitsBuy = units.buy;
    menu.Upgrades.ButtonUpgradeUnitsVideo = units.video;
    menu.Upgrades.ButtonUpgradeSpawnBuy = spawn.buy;
    menu.Upgrades.ButtonUpgradeSpawnVideo = spawn.video;
    menu.Upgrades.ButtonUpgradeProfitBuy = profit.buy;
    menu.Upgrades.ButtonUpgradeProfitVideo = profit.video;
    menu.Upgrades.TextUpgradeUnitsLevel = units.level;
    menu.Upgrades.TextUpgradeSpawnLevel = spawn.level;
    menu.Upgrades.TextUpgradeProfitLevel = profit.level;

    // The space the buttons leave free, where the menu's view frames the level to be played.
    RectTransform* frame = UIFactory::CreateRect(canvas, "LevelFrame");
    const float side = Margin + ScreenButtonSize + FrameGap;
    frame->Stretch(side, TopBarBottom + FrameGap, side, BottomClear + 304 + UpgradeCardHeight + FrameGap);
    frame->gameObject->SetAsFirstSibling();
    menu.Transition.RectLevelFrame = frame;

    // On a dark tag like the buttons' captions: the map under it is pale land and sea.
    Image* tag = UIFactory::CreatePanel(canvas, "LevelTag", UIPalette::Panel.WithAlpha(0.8f), 2.0f);
    tag->raycastTarget = false;
    Layout::AtBottom(tag, {(1080 - LevelTagSize.x) / 2, BottomClear + 240 - LevelTagSize.y / 2}, LevelTagSize);
    menu.textCurentLevel = Layout::Label(canvas, "TextLevel", "", 84, {0, 0}, {1080, 110}, TextAnchor::MiddleCenter);
    Layout::AtBottom(menu.textCurentLevel, {0, BottomClear + 190}, {1080, 100});
    menu.ButtonPlay = UIFactory::CreateButton(canvas, "ButtonPlay", "Play", UIPalette::Green);
    UIFactory::LabelOf(*menu.ButtonPlay)->fontSize = 96;
    Layout::AtBottom(menu.ButtonPlay, {230, BottomClear}, {620, 180});
    ButtonEffects::Pulse(menu.ButtonPlay);
}

// A gold arrow beside a button, pointing at it; hidden until the tutorial shows it. `angle`
// turns the arrow (drawn pointing up) counter-clockwise: 90 points left, 180 down.
GameObject* AddTutorialArrow(Button* target, const char* name, glm::vec2 offset, float angle)
{
    // The outer box rocks (the wiggle owns its angle), the inner one holds the direction.
    RectTransform* holder = UIFactory::CreateRect(target->gameObject, name);
    holder->Place({0.5f, 0.5f}, offset, glm::vec2(TutorialArrowSize.y), {0.5f, 0.5f});
    RectTransform* arrow = UIFactory::CreateRect(holder->gameObject, "Arrow");
    arrow->Place({0.5f, 0.5f}, {0, 0}, TutorialArrowSize, {0.5f, 0.5f});
    arrow->transform().localEulerAngles = {0.0f, 0.0f, angle};
    Image* head = UIFactory::CreateImage(arrow->gameObject, "Head", &SpriteLibrary::Triangle(), UIPalette::Gold);
    head->rectTransform().Place({0.5f, 0.0f}, {0, 0}, {TutorialArrowSize.x, TutorialArrowSize.x * 0.8f}, {0.5f, 0.0f});
    Image* stem = UIFactory::CreateImage(arrow->gameObject, "Stem", nullptr, UIPalette::Gold);
    stem->rectTransform().Place({0.5f, 1.0f}, {0, 0}, {TutorialArrowSize.x * 0.4f, TutorialArrowSize.y * 0.45f},
                                {0.5f, 1.0f});
    for (Image* part : {head, stem})
        part->raycastTarget = false;
    ButtonEffects::Wiggle(holder);
    holder->gameObject->SetActive(false);
    return holder->gameObject;
}

// The notice that heroes are open; either of its buttons puts it away, which starts the walk.
GameObject* BuildHeroesNotice(GameObject* canvas)
{
    const PanelFrame frame =
        UIFactory::CreatePanelFrame(canvas, "PanelUnitsAvailable", "Heroes are here!", NoticeCardSize);
    GameObject* card = frame.card->gameObject;
    Text* body = Layout::Label(card, "TextInfo",
                               "Heroes lead your units and make them stronger.\nSummon your first hero for free "
                               "at the portal, then find it in Heroes.",
                               44, {60, 150}, {NoticeCardSize.x - 120, 300}, TextAnchor::MiddleCenter);
    body->bestFit = true;
    Button* ok = UIFactory::CreateButton(card, "ButtonOk", "Show me", UIPalette::Green);
    Layout::At(ok, {(NoticeCardSize.x - 480) / 2, NoticeCardSize.y - 190}, {480, 140});
    ButtonEffects::Pulse(ok);
    for (Button* button : {frame.close, ok})
        button->onClick.AddListener([notice = frame.panel] { notice->SetActive(false); });
    frame.panel->SetActive(false);
    return frame.panel;
}

}

namespace MenuLayout {

Menu* Build(World& world)
{
    Canvas* canvas = UIFactory::CreateCanvas(world, "CanvasMenu");
    canvas->gameObject->AddComponent<CanvasIpad>();
    // Both components act as soon as they are active, so they wait for their references.
    GameObject* menuObject = world.CreateGameObject("Menu");
    menuObject->SetActive(false);
    Menu* menu = menuObject->AddComponent<Menu>();
    menu->CanvasMenu = canvas->gameObject->AddComponent<CanvasGroup>();
    GameObject* locksObject = world.CreateGameObject("ProgressionManager");
    locksObject->SetActive(false);
    auto* locks = locksObject->AddComponent<ProgressionManager>();
    menu->Screens.ButtonUserInfo = BuildTopBar(canvas->gameObject);
    locks->ButtonProfile = menu->Screens.ButtonUserInfo;
    locks->ObjLockedProfile = menu->Screens.ButtonUserInfo->gameObject->Find("ObjLocked");
    BuildColumns(canvas->gameObject, *menu, *locks);
    BuildBottom(canvas->gameObject, *menu);
    locksObject->SetActive(true);
    return menu;
}

void BuildTutorialUnits(Menu& menu)
{
    MenuTutorialUnits& tutorial = menu.TutorialUnits;
    const MenuScreens& screens = menu.Screens;
    auto* portal = dynamic_cast<UIPanelPortal*>(screens.PanelPortal);
    tutorial.PanelUnitsAvailable = BuildHeroesNotice(menu.CanvasMenu->gameObject);
    // Both buttons stand in the left column: the arrows point left at them from their right.
    const float beside = ScreenButtonSize / 2 + TutorialArrowSize.y / 2 + 12;
    tutorial.ObjTutorialArrowPortal = AddTutorialArrow(screens.ButtonPortal, "ObjTutorialArrow", {beside, 0}, 90);
    tutorial.ObjTutorialArrowUnits = AddTutorialArrow(screens.ButtonUnits, "ObjTutorialArrow", {beside, 0}, 90);
    if (portal) {
        tutorial.ObjTutorialArrowPortalSelectCard =
            AddTutorialArrow(portal->ButtonPortalX1, "ObjTutorialArrow", {0, -(TutorialArrowSize.y / 2 + 40)}, 180);
        // On the way to the first summon the portal stays open: the summon is free.
        tutorial.ButtonsToDisableMenuTutorialUnits.push_back(portal->ButtonClose);
    }
    for (Button* button : {menu.ButtonPlay, screens.ButtonShop, screens.buttonSettings, screens.ButtonMissions,
                           screens.ButtonAchievements}) {
        tutorial.ButtonsToDisableMenuTutorialUnits.push_back(button);
        tutorial.ButtonsToDisableMenuTutorialUnits2.push_back(button);
    }
    tutorial.ButtonsToDisableMenuTutorialUnits.push_back(screens.ButtonUnits);
    tutorial.ButtonsToDisableMenuTutorialUnits2.push_back(screens.ButtonPortal);
}

}
