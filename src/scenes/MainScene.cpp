/*
 * Puts the whole main scene together: world data, battle, HUD, menu, then the screens that hang on
 * the menu, and last the recorders and cross links. Build runs when the scene registered here is
 * loaded. The order carries the dependencies, since each step takes objects made by the ones
 * before it: the screens need the menu's canvas, the recorders need the finished list of battle
 * reports, and the heroes panel needs the shop's pop-up.
 */
#include "scenes/MainScene.h"

#include "battle/GameplayManager.h"
#include "common/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "friends/FriendsBattle.h"
#include "friends/FriendsBattleLayout.h"
#include "friends/FriendsLayout.h"
#include "friends/FriendsSession.h"
#include "friends/UIPanelFriendsResult.h"
#include "hud/HUD.h"
#include "hud/HudLayout.h"
#include "hud/UIPanelLevelComplete.h"
#include "hud/UIPanelLevelLost.h"
#include "leaderboard/LeaderboardLayout.h"
#include "menu/Menu.h"
#include "menu/MenuLayout.h"
#include "missions/AchievementsLayout.h"
#include "missions/DailyMissionsLayout.h"
#include "missions/UIPanelAchievements.h"
#include "missions/UIPanelDailyMissions.h"
#include "pvp/UIPanelLevelCompletePVP.h"
#include "pvp/UIPanelLevelLostPVP.h"
#include "replay/BattleReport.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayRecorder.h"
#include "replay/TimelineRecorder.h"
#include "scenes/BattleSceneBuilder.h"
#include "scenes/HeroesScreen.h"
#include "scenes/PVPScreens.h"
#include "scenes/ShopScreens.h"
#include "services/AudioManager.h"
#include "services/Vibrate.h"
#include "ui/CanvasIpad.h"
#include "ui/Layout.h"
#include "ui/SettingsLayout.h"
#include "ui/SettingsPanelMenu.h"
#include "ui/TextCurrency.h"
#include "world/WorldDataError.h"
#include "world/WorldDataLoader.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

constexpr const char* MusicClip = "music/theme.ogg";
constexpr float LeaderboardButtonSize = 100.0f;
constexpr float LeaderboardButtonLeft = 920.0f;
constexpr float LeaderboardButtonTop = 12.0f;

// The music outlives scene loads, so a second load finds it already playing.
void AddMusic(World& world)
{
    if (world.FindObjectOfType<AudioManager>(true))
        return;
    GameObject* object = world.CreateGameObject("AudioManager");
    // Kept inactive while it is put together, so AudioManager wakes with its Music source already
    // set.
    object->SetActive(false);
    auto* music = world.CreateGameObject("Music", object)->AddComponent<AudioSource>();
    music->clip = MusicClip;
    object->AddComponent<AudioManager>()->Music = music;
    object->SetActive(true);
}

// The online leaderboard opens from the right end of the menu's currency bar.
void AddLeaderboard(const Menu& menu)
{
    GameObject* canvas = menu.CanvasMenu->gameObject;
    const LeaderboardLayout::Screen screen = LeaderboardLayout::Build(canvas);
    // Relies on the menu canvas having a child named TopBar.
    Button* open = LeaderboardLayout::OpenButton(canvas->Find("TopBar"), screen.leaderboard);
    Layout::At(open, {LeaderboardButtonLeft, LeaderboardButtonTop}, glm::vec2(LeaderboardButtonSize));
}

// The daily missions and achievements open from the menu; a chest pays into its currency bar.
void AddMissions(Menu& menu)
{
    GameObject* canvas = menu.CanvasMenu->gameObject;
    GameObject* bar = canvas->Find("TopBar");
    // These are the currency texts already on the bar, found by name. Renaming TopBar, TextCoins
    // or TextCrystals in the menu layout breaks this lookup.
    const DailyMissionsLayout::Balances balances{bar->Find("TextCoins")->GetComponent<TextCurrency>(),
                                                 bar->Find("TextCrystals")->GetComponent<TextCurrency>()};
    menu.Screens.PanelMissions = DailyMissionsLayout::Build(canvas, balances);
    menu.Screens.PanelAchievements = AchievementsLayout::Build(canvas);
}

// Every battle is recorded and its timeline kept; the program's archive (a test's world has none)
// keeps the replay files. The level-end panels show both. A battle with friends keeps a replay of
// its own, with every player's orders, which its result panel shows.
void AddReplayRecorders(World& world, GameplayManager& gameplay, const std::vector<BattleReport*>& reports,
                        const FriendsBattle& online)
{
    auto* recorder = world.CreateGameObject("ReplayRecorder")->AddComponent<ReplayRecorder>();
    recorder->Attach(gameplay);
    // The report list is captured by value because it is a local of Build, which has returned by
    // the time a battle ends. The world and the friends battle are captured by reference and must
    // outlive the recorder.
    recorder->Recorded.Add([&world, &online, reports](const Replay& replay) {
        // A friends battle has its own replay, so this one is neither saved nor shown.
        if (online.Playing())
            return;
        // Stays empty when there is no archive or the save fails. The reports are told even then,
        // so they do not go on offering an earlier battle's file.
        std::optional<std::filesystem::path> saved;
        if (const ReplayArchive* archive = world.Service<ReplayArchive>()) {
            std::string error;
            saved = archive->Save(replay, world.clock.Now(), error);
            if (saved)
                Log::Info("[Replay] Saved " + saved->string());
            else
                Log::Error("[Replay] The battle's replay was not saved: " + error);
        }
        for (BattleReport* report : reports)
            report->SetReplayFile(saved);
    });
    auto* timeline = world.CreateGameObject("TimelineRecorder")->AddComponent<TimelineRecorder>();
    // Works apart from the replay recorder: the timeline is shown for friends battles too, and
    // also when no file could be saved.
    timeline->Attach(gameplay);
    timeline->Recorded.Add([reports](const StrengthTimeline& recorded) {
        for (BattleReport* report : reports)
            report->ShowTimeline(recorded);
    });
}

}

namespace MainScene {

// Ties the scene's name to Build, so the start scene can load it by name alone.
void Register(World& world) { world.RegisterScene(SceneNames::MainScene, Build); }

void Build(World& world)
{
    // A pointer, because the reference returned by the loader has to outlast the try block.
    const WorldData* data = nullptr;
    try {
        data = &WorldDataLoader::Of(world);
    } catch (const WorldDataError& error) {
        Log::Error(std::string("[World] The world data cannot be loaded: ") + error.what());
        // Nothing has been built at this point, so a failed load leaves the scene empty, with the
        // reason in the log.
        return;
    }
    // Comes before the menu because the heroes screen reads the unit catalogue that is set up
    // here.
    const BattleSceneObjects scene = BattleSceneBuilder::Build(world, *data);
    AddMusic(world);
    world.CreateGameObject("Vibrate")->AddComponent<Vibrate>();

    HUD* hud = HudLayout::Build(world);
    hud->gameObject->AddComponent<CanvasIpad>();
    scene.gameplay->HUD = hud;
    Menu* menu = MenuLayout::Build(world);
    // The HUD and the menu point at each other, so these links can only be made once both exist.
    menu->CanvasHUD = hud->gameObject->GetComponent<CanvasGroup>();
    hud->Menu = menu;
    AddLeaderboard(*menu);
    HeroesScreen::Build(*menu);
    MenuLayout::BuildTutorialUnits(*menu);
    AddMissions(*menu);
    PVPScreens::Build(*menu, *hud, *scene.gameplay, *scene.pvp);
    FriendsSession* friends = FriendsLayout::Build(menu->CanvasMenu->gameObject);
    menu->Screens.PanelFriends = friends->PanelFriends;
    // Needs the HUD, the gameplay manager, the menu and the friends session, so it follows all
    // four. Its result panel adds one more report to the list below.
    const FriendsBattle* online = FriendsBattleLayout::Build(*hud, *scene.gameplay, *menu, *friends);
    // PVPScreens::Build made the PvP result panels.
    std::vector<BattleReport*> reports{hud->PanelLevelComplete->Report, hud->PanelLose->Report,
                                       online->PanelResult->Report};
    // The HUD field has a more general type. If the panel is missing or of another type, the cast
    // gives null and no report is added.
    if (auto* victory = dynamic_cast<UIPanelLevelCompletePVP*>(hud->PanelLevelCompletePVP))
        reports.push_back(victory->Report);
    if (auto* defeat = dynamic_cast<UIPanelLevelLostPVP*>(hud->PanelLosePVP))
        reports.push_back(defeat->Report);
    // Both recorders copy the list, so a report added after this call would never hear of a
    // battle.
    AddReplayRecorders(world, *scene.gameplay, reports, *online);
    ShopScreens::Build(*menu);
    // Has to follow ShopScreens::Build, since it searches the world for the pop-up made there and
    // uses it at once.
    HeroesScreen::ConnectNotEnoughMoney(*menu);
    menu->Screens.PanelSettings = SettingsLayout::Build(menu->CanvasMenu->gameObject);
    // Switched on last, when its panels and links are in place.
    menu->gameObject->SetActive(true);
}

}
