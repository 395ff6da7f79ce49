/*
 * Runs one battle from a Setup to an Outcome without a window. Play makes a new world, wipes its
 * save, writes the setup into the progress, builds the battle scene and attaches what was asked
 * for: a bot, a replay, recorders. It then steps the world until someone wins, time runs out or
 * the replay ends, counting the units sent on the way. The order of setup matters: progress is
 * written before the scene is built, and listeners are attached before the battle starts.
 */
#include "scenes/simulation/BattleSimulation.h"

#include "ai/AIEnemy.h"
#include "ai/GreedyPlayerBot.h"
#include "ai/StrongPlayerBot.h"
#include "battle/GameplayManager.h"
#include "battle/Unit.h"
#include "common/GameSettings.h"
#include "common/GroupIds.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Settings.h"
#include "engine/window/PlatformServices.h"
#include "online/ComputerSides.h"
#include "progress/Progress.h"
#include "pvp/PVPLeague.h"
#include "pvp/PVPManager.h"
#include "pvp/PVPRating.h"
#include "replay/ReplayPlayer.h"
#include "replay/ReplayRecorder.h"
#include "replay/ReplaySetup.h"
#include "replay/StepStartAction.h"
#include "replay/TimelineRecorder.h"
#include "scenes/BattleSceneBuilder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A PvP match opens with the HUD's 3-2-1 countdown; the simulation has no HUD and waits as long.
constexpr double PvpCountdownSeconds = 3.7;

// Idle gets the empty holder and no component, so nobody gives orders for the player. Ai is the
// enemy's own AI moved to the player's group.
void AddPlayerBot(World& world, BattleSimulation::Bot bot)
{
    GameObject* holder = world.CreateGameObject("PlayerBot");
    if (bot == BattleSimulation::Bot::Greedy)
        holder->AddComponent<GreedyPlayerBot>();
    else if (bot == BattleSimulation::Bot::Strong)
        holder->AddComponent<StrongPlayerBot>();
    else if (bot == BattleSimulation::Bot::Ai)
        holder->AddComponent<AIEnemy>()->GroupID = GroupIds::Player;
}

// How many elements two sorted lists share.
int CountCommon(const std::vector<const Unit*>& a, const std::vector<const Unit*>& b)
{
    // Walks both lists once, always moving on in the one with the smaller element: {1, 3, 5} and
    // {3, 4, 5} share 2. Unsorted input would miss matches.
    int common = 0;
    for (auto i = a.begin(), j = b.begin(); i != a.end() && j != b.end();) {
        if (*i < *j)
            ++i;
        else if (*j < *i)
            ++j;
        else {
            ++common;
            ++i;
            ++j;
        }
    }
    return common;
}

}

std::span<const EnumName<BattleSimulation::Bot>> EnumNamesOf(BattleSimulation::Bot)
{
    // Static, because the returned span only points at the array.
    static constexpr EnumName<BattleSimulation::Bot> Names[] = {
        {BattleSimulation::Bot::Idle, "idle"},
        {BattleSimulation::Bot::Greedy, "greedy"},
        {BattleSimulation::Bot::Ai, "ai"},
        {BattleSimulation::Bot::Strong, "strong"},
    };
    return Names;
}

// The world data is kept by reference and must outlive the simulation.
BattleSimulation::BattleSimulation(const WorldData& data, std::filesystem::path saveFolder)
    : data(data), saveFolder(std::move(saveFolder))
{
}

// Leagues count from 1 while the table counts from 0, and an id out of range is clamped to the
// nearest league. Every win is taken at the largest gain and the division rounds up: with a gain
// of 30, a rating of 100 needs (100 + 29) / 30 = 4 wins, and a rating of 0 needs none.
int BattleSimulation::FewestWinsToReach(int league)
{
    const int id = std::clamp(league, static_cast<int>(PVPLeague::Bronze3), static_cast<int>(PVPLeague::GrandMaster));
    const int rating = PVPManager::Leagues[static_cast<std::size_t>(id - 1)].ScoreMinimum;
    constexpr int bestGain = PVPRating::WinGainEnd - 1;
    return (rating + bestGain - 1) / bestGain;
}

BattleSimulation::Outcome BattleSimulation::Play(const Setup& setup) const
{
    const Replay* replay = setup.replay;
    const bool pvp = replay ? replay->pvp : setup.pvp;
    const float step = replay ? replay->step : setup.fixedDt;
    World world(setup.seed);
    world.log.SetEcho(false);
    PlatformServices::Install(world, saveFolder, GameSettings::Make());
    // Every battle starts from a first launch, whatever the one before it saved.
    world.Service<KeyValueStore>()->DeleteAll();
    // Filled in after the wipe and before the scene is built. A replay's own player data is
    // applied last, so it wins over the setup.
    Progress::Game& game = Progress::game();
    game.CurrentLevel = setup.level;
    game.PVPLeagueID = setup.league;
    game.PVPSingleWins = setup.pvpWins;
    game.UpgradeUnits = game.UpgradeSpawn = game.UpgradeProfit = setup.upgrades;
    if (replay)
        ReplaySetup::ApplyPlayer(*replay);

    // Whatever plays the player's side of a recorded or replayed battle comes first in the tree,
    // so its orders fall at the start of a step, where the window applies the player's input.
    ReplayPlayer* player = replay ? world.CreateGameObject("ReplayPlayer")->AddComponent<ReplayPlayer>() : nullptr;
    if (setup.record)
        AddPlayerBot(world, setup.bot);
    const BattleSceneObjects scene = BattleSceneBuilder::Build(world, data);
    if (!replay && !setup.record)
        AddPlayerBot(world, setup.bot);
    AIEnemy* playerAi = world.FindObjectOfType<AIEnemy>();
    GameplayManager* gameplay = scene.gameplay;
    if (setup.prepareWorld)
        setup.prepareWorld(world);

    Outcome outcome;
    if (player) {
        player->Attach(*gameplay, *replay);
        online::ComputerSides::ForReplay(*gameplay, *player, *replay);
    }
    if (setup.record) {
        auto* recorder = world.CreateGameObject("ReplayRecorder")->AddComponent<ReplayRecorder>();
        recorder->Attach(*gameplay);
        recorder->StepSeconds = step;
        // The recording arrives through an event and is copied into the outcome, which outlives
        // the handler's argument.
        recorder->Recorded.Add([&outcome](const Replay& recorded) { outcome.recorded = recorded; });
    }
    if (setup.timeline) {
        auto* timeline = world.CreateGameObject("TimelineRecorder")->AddComponent<TimelineRecorder>();
        timeline->Attach(*gameplay);
        timeline->Recorded.Add([&outcome](const StrengthTimeline& recorded) { outcome.timeline = recorded; });
    }
    // Empty while the battle is undecided, which is how a timeout is told from a defeat.
    std::optional<bool> won;
    gameplay->BattleEnded.Add([&](bool playerWon) { won = playerWon; });
    // A replay brings its recorded opponents. Otherwise matchmaking draws them, and only then are
    // their levels noted.
    if (replay)
        scene.pvp->Players = ReplaySetup::Opponents(*replay);
    else if (pvp)
        for (const PVP_UserData& opponent : scene.pvp->GenerateUsersForMatch())
            outcome.opponentLevels.push_back(opponent.CharacterLevel);
    // Captures by value, since the world may keep this action and run it in a later step.
    auto start = [=] {
        gameplay->Init(!pvp);
        if (playerAi && playerAi->GroupID == GroupIds::Player)
            playerAi->InitAi(pvp);
    };
    if (replay || setup.record)
        world.AddSystem(std::make_unique<StepStartAction>(start));
    else
        start();
    // A unit counts as sent when it walks at the end of a frame and did not at the end of the one
    // before. Both lists are kept sorted, in buffers reused from frame to frame; most frames leave
    // the list as it was.
    std::vector<const Unit*> walking, now;
    // Empty at first, so the first frame is always counted.
    std::optional<std::uint64_t> listed;
    const double startTime = world.time.time;
    // A replay may run two steps past its recorded length: 500 steps of 0.02 s give a limit of
    // 10.04 s.
    const double timeLimit = replay ? (replay->steps + 2.0) * step : setup.timeLimitSeconds;
    while (!won && world.time.time < timeLimit && !(player && player->Ended())) {
        world.Step(step);
        // Stands in for the HUD's countdown, about 185 steps of 0.02 s. Replays are left out of
        // this.
        if (pvp && !player && !gameplay->IsGameActive && world.time.time - startTime >= PvpCountdownSeconds)
            gameplay->IsGameActive = true;
        // An unchanged edit count means the same units as last time, so the copy and the sort are
        // skipped.
        if (listed == gameplay->Units.Edits())
            continue;
        listed = gameplay->Units.Edits();
        now.assign(gameplay->Units.begin(), gameplay->Units.end());
        std::sort(now.begin(), now.end());
        // A unit listed twice would otherwise count as two sent.
        now.erase(std::unique(now.begin(), now.end()), now.end());
        // Those walking now less those already walking: from {A, B} to {B, C, D} is 3 - 1 = 2
        // sent.
        outcome.unitsSent += static_cast<int>(now.size()) - CountCommon(now, walking);
        std::swap(walking, now);
    }
    // A battle that ran out of time was left where it stood.
    if (!won && (setup.record || player || setup.timeline))
        gameplay->Reset();
    // In PvP the level is the one the gameplay manager holds, not the setup's.
    outcome.level = pvp ? gameplay->CurrentPVPLevelIndex : replay ? replay->level : setup.level;
    outcome.winner = !won ? "timeout" : *won ? "player" : "enemy";
    outcome.seconds = world.time.time;
    outcome.frames = world.time.frameCount;
    outcome.kills = static_cast<int>(game.KilledEnemyUnits);
    if (player)
        outcome.replayed = player->Ended();
    return outcome;
}
