/*
 * Plays one online battle without a window. Play builds a world and a battle scene, connects to
 * the relay, and EnterBattle takes the bot through the lobby until the battle has started. A loop
 * then steps the world, at the pace of the clock or as fast as turns arrive, while measuring the
 * gaps between turns and the time spent stalled. It ends with the battle's result or at the turn
 * limit, and the report is filled from the battle afterwards.
 */
#include "app/OnlineBotGame.h"

#include "battle/GameplayManager.h"
#include "common/GameSettings.h"
#include "engine/core/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/window/PlatformServices.h"
#include "online/LockstepBattle.h"
#include "online/LockstepBot.h"
#include "online/RelayClient.h"
#include "replay/ReplayHash.h"
#include "scenes/BattleSceneBuilder.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
// Each call of AwaitRelay gets this wait anew; a host makes three such calls, so its lobby can
// last 45 s.
constexpr auto LobbyWait = std::chrono::seconds(15);

double MillisecondsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Polls until the condition holds or the relay goes; false then, or after the lobby's wait.
template <typename Condition>
bool AwaitRelay(online::RelayClient& client, Condition condition, std::string& error)
{
    const auto until = Clock::now() + LobbyWait;
    while (!condition()) {
        client.Poll();
        // Asked before the connection, so that a refusal followed at once by a disconnect is
        // reported with the relay's own reason.
        if (auto refusal = client.TakeRefusal()) {
            error = "the relay refused: " + refusal->text;
            return false;
        }
        if (!client.Connected()) {
            error = client.Lost();
            return false;
        }
        if (Clock::now() >= until) {
            error = "the room did not get ready in time";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A given room code means joining; without one the bot hosts, waits for the others and starts the
// battle. Both then wait for the start to arrive from the relay.
bool EnterBattle(online::RelayClient& client, const OnlineBotGame::Options& options, std::string& error)
{
    if (options.room)
        client.JoinRoom(*options.room, options.name);
    else
        client.CreateRoom(options.name);
    // Searched afresh at each use, because polling can change the lobby and an iterator kept
    // across polls might no longer be valid.
    const auto seat = [&] {
        const auto& lobby = client.Lobby();
        return std::ranges::find(lobby, client.Group(), &online::LobbySeat::group);
    };
    if (!AwaitRelay(
            client, [&] { return client.Group() != 0 && seat() != client.Lobby().end(); }, error))
        return false;
    // Must come before the host waits for the others: a script may need this code to bring them
    // in.
    if (options.joined)
        options.joined(client.RoomCode());
    // The wait above ended with the seat present, and nothing has polled since, so the iterator is
    // not the end.
    client.SetReady(seat()->colour, true);
    if (!options.room) {
        // The count must match exactly. With three players asked for, two ready seats keep
        // waiting, and so do four.
        const auto allReady = [&] {
            const auto& lobby = client.Lobby();
            return std::ssize(lobby) == options.players && std::ranges::all_of(lobby, &online::LobbySeat::ready);
        };
        if (!AwaitRelay(client, allReady, error))
            return false;
        const int arenas = 8;
        // The arena follows from the seed, so the same seed names the same arena. The hero text is
        // repeated once per player.
        client.StartBattle(online::LockstepBattle::ArenaName(online::LockstepBattle::ArenaOf(options.seed, arenas)),
                           options.seed,
                           std::vector<std::string>(static_cast<std::size_t>(options.players), options.hero));
    }
    return AwaitRelay(
        client, [&] { return client.Started().has_value(); }, error);
}

}

std::optional<OnlineBotGame::Report> OnlineBotGame::Play(const WorldData& data, const std::filesystem::path& saveFolder,
                                                         const Options& options, std::string& error)
{
    World world(1);
    world.log.SetEcho(false);
    PlatformServices::Install(world, saveFolder, GameSettings::Make());
    world.Service<KeyValueStore>()->DeleteAll();
    const BattleSceneObjects scene = BattleSceneBuilder::Build(world, data);

    std::unique_ptr<online::RelayClient> client = online::RelayClient::Connect(options.relay, error);
    if (!client || !EnterBattle(*client, options, error))
        return std::nullopt;

    Report report;
    report.room = client->RoomCode();
    report.group = client->Group();
    // Made after the client and the scene it refers to, and so destroyed before them.
    online::LockstepBattle battle(*client, *scene.gameplay);
    battle.PlayerLeftBattle.Add([&](const online::PlayerLeft& left) { report.left.push_back(left); });
    online::LockstepBot* bot = nullptr;
    if (options.bot) {
        bot = world.CreateGameObject("LockstepBot")->AddComponent<online::LockstepBot>();
        bot->Battle = &battle;
    }

    const float step = online::LockstepBattle::StepSeconds;
    std::optional<std::uint32_t> lastTurn;
    std::optional<Clock::time_point> lastArrival;
    Clock::time_point stalledSince{};
    bool stalling = false;
    Clock::time_point frame = Clock::now();
    double owed = 0; // real seconds of steps the clock is owed
    // Zero turns means no limit. If a turn has 6 steps, a limit of 50 turns is reached at 300
    // steps.
    const auto atLimit = [&] {
        return options.turns > 0 && battle.Steps() >= static_cast<std::uint64_t>(options.turns) * battle.Start().steps;
    };
    while (!battle.Result()) {
        if (atLimit()) {
            // Hashed before leaving, so that it describes the board at the limit.
            report.hash = ReplayHash::Of(*scene.gameplay, battle.Steps());
            if (options.silently)
                client->Abandon();
            battle.Leave();
            break;
        }
        const Clock::time_point now = Clock::now();
        if (options.realTime) {
            // At most four steps can be owed, so a long hitch is dropped rather than replayed in a
            // burst.
            owed = std::min(owed + std::chrono::duration<double>(now - frame).count(), 4.0 * step);
            frame = now;
        }
        int played = 0;
        do {
            // A battle waiting for its turn is not stepped: held frames would still run what
            // counts frames rather than time.
            if (battle.Stalled() && battle.Steps() > 0) {
                battle.Poll();
                if (battle.Stalled())
                    break;
            }
            const std::uint64_t before = battle.Steps();
            world.Step(step);
            // A world step need not advance the battle, so the callback runs only when the count
            // has moved.
            if (options.stepped && battle.Steps() != before)
                options.stepped(battle, *client);
            // Turns that arrive within the same pass count as one arrival. The first arrival only
            // sets the starting point and adds no gap.
            if (client->LastTurn() != lastTurn) {
                const Clock::time_point arrived = Clock::now();
                if (lastArrival)
                    report.turnGapsMs.push_back(MillisecondsBetween(*lastArrival, arrived));
                lastArrival = arrived;
                lastTurn = client->LastTurn();
            }
            // The battle did not move, so repeating at once would only spin; the outer loop sleeps
            // before trying again.
            if (battle.Steps() == before)
                break;
            owed -= step;
            ++played;
        } while (!atLimit() && (options.realTime ? owed >= step && played < 4 : !battle.Result()));
        // The wait for a turn, once the battle has begun; a real-time clock does not run ahead
        // of the turns afterwards.
        if (battle.Stalled() && battle.Steps() > 0 && !stalling) {
            stalledSince = Clock::now();
            stalling = true;
        }
        // The time is added when the stall ends, as one span from its first pass to this one.
        if (!battle.Stalled() && stalling) {
            report.stalledMs += MillisecondsBetween(stalledSince, Clock::now());
            stalling = false;
        }
        // Keeps one step at most while waiting, so the stalled time is not made up when the turn
        // comes.
        if (battle.Stalled())
            owed = std::min(owed, static_cast<double>(step));
        // Real time sleeps until a sixtieth of a second after the frame began. Fast play sleeps
        // only when stalled, in short naps that keep the polling from taking a whole core.
        if (options.realTime || battle.Stalled())
            std::this_thread::sleep_until(options.realTime ? frame + std::chrono::microseconds(16667)
                                                           : Clock::now() + std::chrono::microseconds(500));
    }
    // The loop is left either with a result or after Leave, which has to have set one for this to
    // be read.
    const online::LockstepResult& result = *battle.Result();
    report.result = result;
    // Still zero unless the turn limit was reached, so a battle that ended by itself takes the
    // hash from its result.
    if (report.hash == 0)
        report.hash = result.hash;
    report.steps = battle.Steps();
    report.stalls = battle.Stalls();
    report.dropped = battle.DroppedOrders();
    report.ordersQueued = bot ? bot->OrdersQueued : 0;
    report.replay = battle.Recording();
    client->Leave();
    return report;
}
