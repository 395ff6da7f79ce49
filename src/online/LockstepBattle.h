#pragma once
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "online/LockstepResult.h"
#include "online/RelayTurn.h"
#include "online/StartedBattle.h"
#include "progress/PVP_UserData.h"
#include "replay/Replay.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

class Area;
class GameplayManager;
class World;

namespace online {

class ComputerSides;
class RelayClient;

// One online battle in lockstep: every game of the room plays the same PvP battle from the
// host's start, on fixed steps of 1/60 s, six steps a turn, and only the orders travel. A turn is
// played once the relay's message for it is here (the battle waits, it never guesses), its orders
// applied at its first step in group order, each one checked on this game's own board first so
// that every game drops the same invalid ones. Every 50 turns the board's hash goes to the relay,
// which ends the battle for all when two differ. A side whose player left is played by the enemy
// computer from the turn the relay marks it. The battle is kept as a replay with every player's
// orders. It goes on until one side is left (see LastSide): a player whose side falls before
// that loses at once and leaves the room, and the others play on.
//
// Made on the world's battle scene once the client's room has started; it sets the battle up at
// the start of the next step the relay's first turn allows. Destroy it while its GameplayManager
// is still there.
class LockstepBattle {
public:
    static constexpr int InputDelayTurns = 2;
    static constexpr int HashEveryTurns = 50;
    // Turns received that a battle which had to wait wants before it goes on.
    static constexpr int ResumeWithTurns = 2;
    static constexpr float StepSeconds = 1.0f / 60.0f;
    // The battle opens after the 3-2-1 countdown, at the same step in every game.
    static constexpr std::uint64_t ActiveStep = 222;

    LockstepBattle(RelayClient& client, GameplayManager& gameplay);
    ~LockstepBattle();
    LockstepBattle(const LockstepBattle&) = delete;
    LockstepBattle& operator=(const LockstepBattle&) = delete;

    // The arenas are the PvP map's levels, named "Arena 1" on; the seed decides which one a battle
    // plays, so the host names the arena of the seed it chose and every game checks it.
    static int ArenaOf(std::uint64_t seed, int arenas);
    static std::string ArenaName(int index);
    static Random::State GeneratorOf(std::uint64_t seed);

    // What is wrong with the start for this game (an arena or hero it does not have); empty when
    // it can play it. A battle that cannot be played ends at once as Disconnected with this text.
    const std::string& StartError() const { return startError; }

    // This player's order, by area index in the level: it goes to the relay for the turn two
    // ahead of the newest one received, and is carried out when that turn is played.
    void QueueLocalOrder(int from, int to);
    void QueueLocalOrder(const Area* from, const Area* to);
    // The player gives up: the others' games go on with the computer in its place.
    void Leave();

    int LocalGroup() const { return localGroup; }
    const StartedBattle& Start() const { return start; }
    std::uint64_t Steps() const { return steps; }
    // The turn played next.
    std::uint32_t NextTurn() const { return static_cast<std::uint32_t>(steps / StepsPerTurn()); }
    // Waiting for the relay's next turn.
    bool Stalled() const { return stalled; }
    // Steps the battle had to wait for a turn, one count per wait.
    int Stalls() const { return stalls; }
    // Orders of the turns played that were not valid on the board, and dropped.
    int DroppedOrders() const { return dropped; }
    // Whether the computer plays that group's side (no player, or its player left).
    bool ComputerPlays(int group) const;
    const std::optional<LockstepResult>& Result() const { return result; }
    // The replay so far; complete once the battle ended.
    const Replay& Recording() const { return replay; }

    // A player whose side still stands left or fell silent; not raised for a side already out.
    Event<const PlayerLeft&> PlayerLeftBattle;
    // A player's side lost its last area and unit while the battle goes on, at the same step in
    // every game.
    Event<const PlayerLeft&> PlayerOut;
    Event<const LockstepResult&> Ended;

    // Takes in what the relay sent and sends this player's orders; done after every step, and
    // by a loop that, while the battle waits, lets its world stand rather than run held frames.
    void Poll();

    // Called around each step by the world's LockstepClock.
    void BeforeStep();
    void AfterStep();

private:
    int StepsPerTurn() const { return start.steps > 0 ? start.steps : 6; }
    void SetUp();
    void PlayTurn(const RelayTurn& turn);
    void TakeOver(int group, std::uint32_t turn);
    bool Valid(int group, const relay::Order& order) const;
    void SendOrders();
    void CheckSides();
    void Decide(bool firstGroupWon);
    void Conclude();
    bool IsPerson(int group) const;
    void Finish(LockstepResult::Kind kind, std::string message);
    void KeepReplay();

    RelayClient& client;
    GameplayManager& gameplay;
    World& world;
    StartedBattle start;
    int localGroup = 0;
    std::string startError;
    // By group: played by a person, and whether that person left.
    std::array<bool, 5> person{};
    std::array<bool, 5> left{};
    std::array<bool, 5> out{}; // whose side fell
    ComputerSides* computer = nullptr;
    std::deque<RelayTurn> turns;
    std::vector<relay::Order> localOrders;
    std::uint64_t steps = 0;
    bool setUp = false;
    bool dropping = false; // being destroyed before its end
    bool stalled = true;
    int stalls = 0;
    int dropped = 0;
    std::optional<int> winner;
    std::uint64_t decidedHash = 0;
    std::optional<LockstepResult> result;
    Replay replay;
    // The sides of groups 2 to 4 for the battle's set-up, in place of the scene's matchmaking.
    std::vector<PVP_UserData> opponents;
    const std::vector<PVP_UserData>* scenePlayers = nullptr;
    // What the enemy computer reads from the save, held at the values of a new player for the
    // battle (every game must play a taken-over side alike), and the colour the first group
    // shows; given back afterwards.
    struct SavedRecord {
        int league = 1;
        int wins = 0;
        int winsInRow = 0;
        int colour = 0;
    } savedRecord;
    std::uint64_t decidedToken = 0, endedToken = 0, lostToken = 0, quitToken = 0;
};

}
