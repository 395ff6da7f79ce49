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
#include "progress/Progress.h"
#include "pvp/PVPLeague.h"
#include "pvp/PVPManager.h"
#include "pvp/PVPRating.h"
#include "scenes/BattleSceneBuilder.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// A PvP match opens with the HUD's 3-2-1 countdown; the simulation has no HUD and waits as long.
constexpr double PvpCountdownSeconds = 3.7;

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
    static constexpr EnumName<BattleSimulation::Bot> Names[] = {
        {BattleSimulation::Bot::Idle, "idle"},
        {BattleSimulation::Bot::Greedy, "greedy"},
        {BattleSimulation::Bot::Ai, "ai"},
        {BattleSimulation::Bot::Strong, "strong"},
    };
    return Names;
}

BattleSimulation::BattleSimulation(const WorldData& data, std::filesystem::path saveFolder)
    : data(data), saveFolder(std::move(saveFolder))
{
}

int BattleSimulation::FewestWinsToReach(int league)
{
    const int id = std::clamp(league, static_cast<int>(PVPLeague::Bronze3), static_cast<int>(PVPLeague::GrandMaster));
    const int rating = PVPManager::Leagues[static_cast<std::size_t>(id - 1)].ScoreMinimum;
    constexpr int bestGain = PVPRating::WinGainEnd - 1;
    return (rating + bestGain - 1) / bestGain;
}

BattleSimulation::Outcome BattleSimulation::Play(const Setup& setup) const
{
    World world(setup.seed);
    world.log.SetEcho(false);
    PlatformServices::Install(world, saveFolder, GameSettings::Make());
    // Every battle starts from a first launch, whatever the one before it saved.
    world.Service<KeyValueStore>()->DeleteAll();
    Progress::Game& game = Progress::game();
    game.CurrentLevel = setup.level;
    game.PVPLeagueID = setup.league;
    game.PVPSingleWins = setup.pvpWins;
    game.UpgradeUnits = game.UpgradeSpawn = game.UpgradeProfit = setup.upgrades;

    const BattleSceneObjects scene = BattleSceneBuilder::Build(world, data);
    AddPlayerBot(world, setup.bot);
    AIEnemy* playerAi = world.FindObjectOfType<AIEnemy>();
    GameplayManager* gameplay = scene.gameplay;
    if (setup.prepareWorld)
        setup.prepareWorld(world);

    Outcome outcome;
    std::optional<bool> won;
    gameplay->BattleEnded.Add([&](bool playerWon) { won = playerWon; });
    if (setup.pvp)
        for (const PVP_UserData& opponent : scene.pvp->GenerateUsersForMatch())
            outcome.opponentLevels.push_back(opponent.CharacterLevel);
    gameplay->Init(!setup.pvp);
    if (playerAi && playerAi->GroupID == GroupIds::Player)
        playerAi->InitAi(setup.pvp);

    outcome.level = setup.pvp ? gameplay->CurrentPVPLevelIndex : setup.level;
    // A unit counts as sent when it walks at the end of a frame and did not at the end of the one
    // before. Both lists are kept sorted, in buffers reused from frame to frame; most frames leave
    // the list as it was.
    std::vector<const Unit*> walking, now;
    std::optional<std::uint64_t> listed;
    const double startTime = world.time.time;
    while (!won && world.time.time < setup.timeLimitSeconds) {
        world.Step(setup.fixedDt);
        if (setup.pvp && !gameplay->IsGameActive && world.time.time - startTime >= PvpCountdownSeconds)
            gameplay->IsGameActive = true;
        if (listed == gameplay->Units.Edits())
            continue;
        listed = gameplay->Units.Edits();
        now.assign(gameplay->Units.begin(), gameplay->Units.end());
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end()), now.end());
        outcome.unitsSent += static_cast<int>(now.size()) - CountCommon(now, walking);
        std::swap(walking, now);
    }
    outcome.winner = !won ? "timeout" : *won ? "player" : "enemy";
    outcome.seconds = world.time.time;
    outcome.frames = world.time.frameCount;
    outcome.kills = static_cast<int>(game.KilledEnemyUnits);
    return outcome;
}
