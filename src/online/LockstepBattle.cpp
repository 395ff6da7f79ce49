/*
 * Plays one online battle in step with the other games of its room. Local orders are queued, sent
 * to the relay for a later turn, and carried out only when they come back inside a RelayTurn, so
 * every game applies the same orders before the same step. BeforeStep sets the battle up and plays
 * a turn at each turn boundary; AfterStep counts the step, looks for fallen sides, sends hashes
 * and polls the relay, holding the world's time while the next turn is missing. Every ending goes
 * through Finish, which gives back the save and scene values borrowed by SetUp and keeps the
 * replay.
 */
#include "online/LockstepBattle.h"

#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "battle/MapSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "online/ComputerSides.h"
#include "online/HeroStats.h"
#include "online/LastSide.h"
#include "online/LockstepClock.h"
#include "online/RelayClient.h"
#include "progress/Progress.h"
#include "replay/ReplayArchive.h"
#include "replay/ReplayHash.h"

#include <algorithm>
#include <chrono>

namespace online {

namespace {

// The first group's hero is the local player's in the battle's set-up; for an online battle it is
// the first player's, so the save's choice stands aside while the battle is set up.
class FirstGroupHero {
public:
    // A hero the save lacks is added at the end of Units for the time being; one it has only
    // changes level. The destructor undoes whichever was done, so Units must not grow or shrink in
    // between: setLevel points into it, and pop_back must meet the added entry.
    explicit FirstGroupHero(const HeroStats& hero) : game(Progress::game())
    {
        ownHero = game.CurrentCharacterID;
        game.CurrentCharacterID = hero.hero;
        if (hero.hero.empty())
            return;
        Progress::Game::Unit* unit = game.FindUnit(hero.hero);
        if (!unit) {
            game.Units.emplace_back().ID = hero.hero;
            unit = &game.Units.back();
            added = true;
        }
        ownLevel = unit->Level();
        unit->SetLevel(hero.level);
        setLevel = unit;
    }
    ~FirstGroupHero()
    {
        if (added)
            game.Units.pop_back();
        else if (setLevel)
            setLevel->SetLevel(ownLevel);
        game.CurrentCharacterID = ownHero;
    }
    FirstGroupHero(const FirstGroupHero&) = delete;
    FirstGroupHero& operator=(const FirstGroupHero&) = delete;

private:
    Progress::Game& game;
    std::string ownHero;
    int ownLevel = 0;
    bool added = false;
    Progress::Game::Unit* setLevel = nullptr;
};

// Desync and Disconnected are written as "left" too, since the replay stops without a winner in
// each case.
std::string ReplayResult(LockstepResult::Kind kind)
{
    return kind == LockstepResult::Kind::Won ? "won" : kind == LockstepResult::Kind::Lost ? "lost" : "left";
}

}

LockstepBattle::LockstepBattle(RelayClient& client, GameplayManager& gameplay)
    : client(client), gameplay(gameplay), world(gameplay.world())
{
    world.SystemOrAdd<LockstepClock>().Battle = this;
    // Time is held from the start; Poll lifts this hold once enough turns have arrived, so the
    // battle cannot run ahead of the relay.
    world.time.holders.insert(this);
    decidedToken = gameplay.BattleDecided.Add([this](bool firstGroupWon) { Decide(firstGroupWon); });
    endedToken = gameplay.BattleEnded.Add([this](bool) { Conclude(); });
    lostToken = gameplay.PVPConnectionLost.Add([this] { Leave(); });
    quitToken = world.applicationQuit.Add([this] { Leave(); });

    computer = world.CreateGameObject("OnlineComputer")->AddComponent<ComputerSides>();
    computer->Attach(gameplay);
    // Lets the component clear this pointer if the scene destroys it first, which is why later
    // uses test computer.
    computer->Holder = &computer;

    if (client.Started())
        start = *client.Started();
    localGroup = client.Group();
    const int arenas = gameplay.MapSettings() ? static_cast<int>(gameplay.MapSettings()->PVPLevelSettings.size()) : 0;
    // The arena is worked out again from the seed and compared by name: if the seed draws index 2
    // here, the message must say "Arena 3". The test for zero arenas comes first so that no draw
    // is made from an empty range.
    if (!client.Started() || !start.Find(localGroup))
        startError = "the room's battle has not started";
    else if (arenas == 0 || start.arena != ArenaName(ArenaOf(start.seed, arenas)))
        startError =
            "this game has no arena '" + start.arena + "' for that battle: are both games of the same version?";
    for (const StartedBattle::Player& player : start.players) {
        // Checking each player's stats here is what lets SetUp dereference HeroStats::Read without
        // a test: a failure finishes the battle, and BeforeStep then does nothing.
        if (player.group < 1 || player.group > 4 || !HeroStats::Read(player.stats))
            startError = "the hero of " + player.name + " is unknown to this game";
        else
            person[static_cast<std::size_t>(player.group)] = true;
    }
    if (!startError.empty()) {
        client.Leave();
        // Ended fires here before an owner can have subscribed, so a failed start has to be learnt
        // from the stored result. As setUp is still false, there is nothing to give back.
        Finish(LockstepResult::Kind::Disconnected, startError);
    }
}

LockstepBattle::~LockstepBattle()
{
    if (LockstepClock* clock = world.System<LockstepClock>(); clock && clock->Battle == this)
        clock->Battle = nullptr;
    world.time.holders.erase(this);
    gameplay.BattleDecided.Remove(decidedToken);
    gameplay.BattleEnded.Remove(endedToken);
    gameplay.PVPConnectionLost.Remove(lostToken);
    world.applicationQuit.Remove(quitToken);
    // Gone before its end (the scene or the program closing): the save and the scene get back
    // what the battle held, but nobody is told and nothing is destroyed, since whoever listened,
    // and the scene itself, may be going too.
    dropping = true;
    Ended.Clear();
    PlayerLeftBattle.Clear();
    PlayerOut.Clear();
    // Finish must run even now if SetUp did, because the roster still points at the opponents
    // member, which is about to go.
    if (!result && setUp)
        Finish(LockstepResult::Kind::Left, "You left the battle");
    if (computer)
        computer->Holder = nullptr;
}

int LockstepBattle::ArenaOf(std::uint64_t seed, int arenas)
{
    // A separate generator in the battle's starting state foretells the draw without using up a
    // number from the global one.
    Random generator;
    generator.SetState(GeneratorOf(seed));
    // The first draw of a PvP battle's set-up picks its level.
    return generator.Range(0, arenas);
}

std::string LockstepBattle::ArenaName(int index) { return "Arena " + std::to_string(index + 1); }

Random::State LockstepBattle::GeneratorOf(std::uint64_t seed)
{
    // Folds both halves of the seed into 32 bits, so either half can change the battle: high half
    // 1 and low half 2 give 3.
    return Random(static_cast<std::uint32_t>(seed ^ (seed >> 32))).GetState();
}

bool LockstepBattle::IsPerson(int group) const
{
    return group >= 1 && group <= 4 && person[static_cast<std::size_t>(group)];
}

bool LockstepBattle::ComputerPlays(int group) const
{
    // A group outside 1 to 4 gives false, as it does in IsPerson, and the range test guards the
    // index into left.
    return group >= 1 && group <= 4 && (!IsPerson(group) || left[static_cast<std::size_t>(group)]);
}

void LockstepBattle::QueueLocalOrder(int from, int to)
{
    // Orders travel as 16-bit indices, so a larger one is dropped rather than wrapped round to
    // another area (65536 would become 0). An area not on the board arrives here as -1 and is
    // dropped as well.
    if (result || ComputerPlays(localGroup) || from < 0 || to < 0 || from > 0xffff || to > 0xffff)
        return;
    localOrders.push_back({static_cast<std::uint16_t>(from), static_cast<std::uint16_t>(to)});
}

void LockstepBattle::QueueLocalOrder(const Area* from, const Area* to)
{
    const auto indexOf = [&](const Area* area) {
        const auto found = std::ranges::find(gameplay.Areas, area);
        return found == gameplay.Areas.end() ? -1 : static_cast<int>(found - gameplay.Areas.begin());
    };
    QueueLocalOrder(indexOf(from), indexOf(to));
}

void LockstepBattle::Leave()
{
    if (result)
        return;
    client.Leave();
    Finish(LockstepResult::Kind::Left, "You left the battle");
}

// Runs once, before the first step that has time in it. It replaces the parts of the local save
// and scene that would differ between games with values from the start message, starts the battle
// from the shared seed, and opens the replay that the following steps fill in. Finish undoes the
// replacements.
void LockstepBattle::SetUp()
{
    setUp = true;
    Progress::Game& game = Progress::game();
    savedRecord = {game.PVPLeagueID, game.PVPSingleWins, game.PVPWinsInRow, game.IdColor};
    game.PVPLeagueID = 1;
    game.PVPSingleWins = 0;
    game.PVPWinsInRow = 0;
    const StartedBattle::Player* first = start.Find(1);
    if (first)
        game.IdColor = first->colour;

    // The opponents' heroes and colours; a side nobody plays fields no hero and a free colour.
    opponents.clear();
    for (int group = 2; group <= 4; ++group) {
        PVP_UserData opponent;
        if (const StartedBattle::Player* player = start.Find(group)) {
            const HeroStats hero = *HeroStats::Read(player->stats);
            opponent.Name = player->name;
            opponent.ColorID = player->colour;
            opponent.CharacterLevel = hero.level;
            if (!hero.hero.empty())
                opponent.CharacterID = hero.hero;
        } else {
            // Takes the lowest colour used by neither a player nor an opponent already listed.
            // With players in groups 1 and 2 coloured 0 and 2, group 3 gets 1 and group 4 gets 3.
            for (opponent.ColorID = 0;
                 std::ranges::any_of(start.players, [&](const auto& p) { return p.colour == opponent.ColorID; }) ||
                 std::ranges::any_of(opponents, [&](const auto& o) { return o.ColorID == opponent.ColorID; });)
                ++opponent.ColorID;
        }
        opponents.push_back(opponent);
    }
    scenePlayers = gameplay.Roster.PVPPlayers;
    // The roster borrows the address of a member, so the scene's own pointer must be back before
    // this battle is destroyed.
    gameplay.Roster.PVPPlayers = &opponents;

    const HeroStats firstHero = first ? *HeroStats::Read(first->stats) : HeroStats{};
    const Random::State generator = GeneratorOf(start.seed);
    // Seeds the global generator at the moment Init announces the start, so draws made before then
    // do not matter. The handler refers to a local variable and must be removed before SetUp
    // returns.
    const auto seeding = gameplay.BattleStarting.Add([&] { Random::Global().SetState(generator); });
    {
        const FirstGroupHero hero(firstHero);
        gameplay.Init(false);
    }
    gameplay.RoomDecidesEnd = true;
    gameplay.BattleStarting.Remove(seeding);
    std::vector<int> people;
    for (int group = 1; group <= 4; ++group)
        if (IsPerson(group))
            people.push_back(group);
    if (computer)
        computer->PeoplePlay(people);

    replay = {};
    replay.program = TERRITORIES_VERSION;
    replay.pvp = true;
    replay.level = gameplay.CurrentPVPLevelIndex;
    replay.league = 1;
    replay.seed = generator;
    replay.step = StepSeconds;
    replay.hero = firstHero.hero.empty() ? "-" : firstHero.hero;
    // A side without a hero has level 0 and is recorded as "-" with level 1.
    replay.heroLevel = std::max(1, firstHero.level);
    replay.colour = first ? first->colour : 0;
    for (const PVP_UserData& opponent : opponents)
        replay.opponents.push_back({opponent.CharacterID.value_or(""), opponent.CharacterLevel, opponent.ColorID});
    replay.activeStep = ActiveStep;
    // No leaving step yet; TakeOver fills it in for a player who goes.
    for (int group = 1; group <= 4; ++group)
        if (IsPerson(group))
            replay.people.push_back({group, std::nullopt});
}

void LockstepBattle::BeforeStep()
{
    // Frames without time are not steps: counting or playing a turn in them would move this game
    // away from the others.
    if (result || world.time.deltaTime <= 0.0f)
        return;
    if (!setUp)
        SetUp();
    // The battle opens at the same step everywhere, whatever a countdown on the screen does.
    if (steps <= ActiveStep)
        gameplay.IsGameActive = steps == ActiveStep;
    // With 4 steps to a turn, turns are played before steps 0, 4, 8 and so on.
    if (steps % static_cast<std::uint64_t>(StepsPerTurn()) == 0 && !turns.empty()) {
        const RelayTurn turn = std::move(turns.front());
        turns.pop_front();
        PlayTurn(turn);
    }
}

void LockstepBattle::PlayTurn(const RelayTurn& turn)
{
    // Departures come before orders, so an order from a player who leaves in this same turn fails
    // Valid in every game.
    for (int group = 1; group <= 4; ++group)
        if (turn.Left(group) && IsPerson(group) && !ComputerPlays(group))
            TakeOver(group, turn.turn);
    std::vector<const RelayTurn::Entry*> entries;
    for (const RelayTurn::Entry& entry : turn.entries)
        entries.push_back(&entry);
    // Sorting by group gives every game the same order of play however the entries were listed;
    // being stable, it keeps entries of one group in sequence.
    std::ranges::stable_sort(entries, {}, &RelayTurn::Entry::group);
    for (const RelayTurn::Entry* entry : entries)
        for (const relay::Order& order : entry->orders) {
            // Judged when played, not when given: the area may have changed hands while the order
            // was on its way. Only orders that pass reach the replay, stamped with the step they
            // precede.
            if (!Valid(entry->group, order)) {
                ++dropped;
                continue;
            }
            gameplay.Areas[order.from]->SendUnitsToArea(gameplay.Areas[order.to]);
            replay.orders.push_back({steps, order.from, order.to});
        }
}

bool LockstepBattle::Valid(int group, const relay::Order& order) const
{
    const std::vector<Area*>& areas = gameplay.Areas;
    // The index tests stand before the lookups that rely on them.
    return gameplay.IsGameActive && !ComputerPlays(group) && order.from < areas.size() && order.to < areas.size() &&
           order.from != order.to && areas[order.from]->GroupID == group && areas[order.to]->IsActivated;
}

void LockstepBattle::TakeOver(int group, std::uint32_t turn)
{
    left[static_cast<std::size_t>(group)] = true;
    for (Replay::Person& side : replay.people)
        if (side.group == group)
            side.leftStep = steps;
    if (computer)
        computer->TakeOver(group);
    if (group == localGroup)
        localOrders.clear();
    // Its player leaving a fallen side changes nothing the others need to hear of.
    if (out[static_cast<std::size_t>(group)])
        return;
    const StartedBattle::Player* player = start.Find(group);
    PlayerLeftBattle.Invoke(PlayerLeft{group, player ? player->name : std::string(), turn});
}

void LockstepBattle::AfterStep()
{
    if (result)
        return;
    const auto perTurn = static_cast<std::uint64_t>(StepsPerTurn());
    if (setUp && world.time.deltaTime > 0.0f) {
        ++steps;
        CheckSides();
        if (result)
            return;
        const std::uint64_t played = steps / perTurn;
        // Turns count from 0, hence the minus one: with 4 steps a turn, 40 steps are 10 turns
        // played, and the hash belongs to turn 9.
        if (steps % perTurn == 0 && played % HashEveryTurns == 0)
            client.SendHash(static_cast<std::uint32_t>(played - 1), ReplayHash::Of(gameplay, steps));
    }
    // Polls in frames without time as well, since this is what ends a wait.
    Poll();
}

void LockstepBattle::Poll()
{
    if (result)
        return;
    client.Poll();
    // Turns are taken in before the checks below, but any of those endings leaves them unplayed.
    for (RelayTurn& turn : client.TakeTurns())
        turns.push_back(std::move(turn));
    if (client.Desync()) {
        Finish(LockstepResult::Kind::Desync, "The games went out of step at turn " + std::to_string(*client.Desync()) +
                                                 ": the battle is void, and its replay is kept for a bug report");
        return;
    }
    // In battle the relay refuses nothing: a refusal is the room closing (a battle too long).
    if (std::optional<Refusal> closed = client.TakeRefusal()) {
        Finish(LockstepResult::Kind::Disconnected, "The relay closed the battle: " + closed->text);
        return;
    }
    if (!client.Connected()) {
        Finish(LockstepResult::Kind::Disconnected, "The connection to the relay was lost: " + client.Lost());
        return;
    }
    SendOrders();
    // A battle that had to wait goes on once a turn more than it needs is here: a little slack,
    // so that the next turn coming a few milliseconds late does not stop it again.
    const bool atTurn = steps % static_cast<std::uint64_t>(StepsPerTurn()) == 0;
    // Only a turn boundary can wait; the steps inside a turn need nothing new. If ResumeWithTurns
    // is 2, a running battle goes on with one turn in hand, but a stalled one needs two.
    const bool waiting = atTurn && turns.size() < (stalled ? static_cast<std::size_t>(ResumeWithTurns) : 1u);
    // Counts each wait once, when it begins, and not every frame of it.
    if (waiting && !stalled)
        ++stalls;
    stalled = waiting;
    if (waiting)
        world.time.holders.insert(this);
    else
        world.time.holders.erase(this);
}

void LockstepBattle::SendOrders()
{
    if (localOrders.empty())
        return;
    // Aims far enough ahead for the order to reach everyone. With a delay of 3, after turn 7 it is
    // sent for turn 10; before any turn it is sent for turn 2, as if the last had been -1.
    const std::uint32_t turn = client.LastTurn() ? *client.LastTurn() + InputDelayTurns : InputDelayTurns - 1;
    // Orders beyond the limit stay queued for the next Poll.
    const auto count = std::min<std::size_t>(localOrders.size(), relay::MaxOrdersPerTurn);
    client.SendOrders(turn, {localOrders.begin(), localOrders.begin() + static_cast<std::ptrdiff_t>(count)});
    localOrders.erase(localOrders.begin(), localOrders.begin() + static_cast<std::ptrdiff_t>(count));
}

void LockstepBattle::CheckSides()
{
    // Decided from the board after a whole step, so at the same step in every game.
    if (!gameplay.IsGameActive)
        return;
    LastSide::Groups playing{};
    for (int group = 1; group <= 4; ++group)
        playing[static_cast<std::size_t>(group)] = !ComputerPlays(group);
    if (const std::optional<int> last = LastSide::Winner(gameplay, playing)) {
        // Set before End, so that Decide keeps this winner: OnGameLost alone cannot tell which
        // other group won.
        winner = *last;
        LastSide::End(gameplay, *last);
        return;
    }
    const LastSide::Groups standing = LastSide::Standing(gameplay);
    for (int group = 1; group <= 4; ++group) {
        const auto side = static_cast<std::size_t>(group);
        // The out flag makes each person's fall known once, though the side stays fallen on later
        // steps.
        if (!IsPerson(group) || standing[side] || out[side])
            continue;
        out[side] = true;
        const StartedBattle::Player* player = start.Find(group);
        PlayerOut.Invoke(PlayerLeft{group, player ? player->name : std::string(), NextTurn()});
    }
    // Nothing left to play with: the defeat is this player's now, and the room goes on without it.
    if (!ComputerPlays(localGroup) && out[static_cast<std::size_t>(localGroup)]) {
        client.Leave();
        Finish(LockstepResult::Kind::Lost, "Your last area fell");
    }
}

void LockstepBattle::Decide(bool firstGroupWon)
{
    // The room names its winner before it ends the battle; only the HUD's shortcut to a win
    // comes here without one.
    if (!winner)
        winner = firstGroupWon ? 1 : 0;
    // Taken at the decision because Finish may run later, when the board has moved on.
    decidedHash = ReplayHash::Of(gameplay, steps);
}

void LockstepBattle::Conclude()
{
    // An ending that nobody decided has no result to report from here.
    if (!winner)
        return;
    const StartedBattle::Player* player = start.Find(*winner);
    if (*winner == localGroup)
        Finish(LockstepResult::Kind::Won, "You won the battle");
    else
        Finish(LockstepResult::Kind::Lost, (player ? player->name : std::string("The computer")) + " won the battle");
}

// The single way out, whatever the cause. The first call settles the result and later ones return
// at once, so a Reset or an event that leads back here changes nothing.
void LockstepBattle::Finish(LockstepResult::Kind kind, std::string message)
{
    if (result)
        return;
    LockstepResult ended;
    ended.kind = kind;
    ended.winner = winner.value_or(0);
    ended.message = std::move(message);
    ended.steps = steps;
    // Hashed before the Reset below clears the board.
    ended.hash = winner ? decidedHash : ReplayHash::Of(gameplay, steps);
    result = ended;
    world.time.holders.erase(this);
    if (setUp) {
        gameplay.RoomDecidesEnd = false;
        // Only an undecided battle is stopped by hand; a decided one is already ending by the
        // board's own path.
        if (!winner && !dropping && gameplay.IsGameActive) {
            gameplay.IsGameActive = false;
            gameplay.Reset();
        }
        // Release comes before the component is destroyed, so the scene's controllers are switched
        // on again for the next battle.
        if (computer)
            computer->Release();
        gameplay.Roster.PVPPlayers = scenePlayers;
        Progress::Game& game = Progress::game();
        game.PVPLeagueID = savedRecord.league;
        game.PVPSingleWins = savedRecord.wins;
        game.PVPWinsInRow = savedRecord.winsInRow;
        game.IdColor = savedRecord.colour;
        // Out before the battle was decided: the replay holds nobody's orders after this game left
        // the room, so it ends there, as a left one does.
        replay.result = kind == LockstepResult::Kind::Lost && !winner ? "left" : ReplayResult(kind);
        replay.steps = steps;
        replay.hash = result->hash;
        KeepReplay();
    }
    if (computer && !dropping) {
        // Cleared first, so the component's OnDestroy does not write through a pointer into this
        // battle.
        computer->Holder = nullptr;
        world.Destroy(computer->gameObject);
        computer = nullptr;
    }
    // Last, so listeners see the replay's file name and find the save and scene already given
    // back.
    Ended.Invoke(*result);
}

void LockstepBattle::KeepReplay()
{
    const ReplayArchive* archive = world.Service<ReplayArchive>();
    if (!archive)
        return;
    std::string error;
    // A failed save costs only the file: the result stands, without a replayFile, and a warning is
    // logged.
    if (auto file = archive->Save(replay, std::chrono::system_clock::now(), error))
        result->replayFile = *file;
    else
        Log::Warning("[Online] The battle's replay cannot be kept: " + error);
}

}
