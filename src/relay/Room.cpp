/*
 * Takes one room from lobby to battle to over, with no way back. In the lobby each change is sent
 * to everyone as a full list. In battle, Orders collects into the open turn or the next, Tick
 * closes turns by the clock and CloseTurn sends each as one message to all, while Hash compares
 * the states the games report. The players stay sorted by group throughout, and one who leaves
 * during a battle keeps the entry but loses the peer.
 */
#include "relay/Room.h"

#include "relay/RelaySend.h"

#include <algorithm>

namespace relay {

namespace {
// Hashes older than this many turns are forgotten unanswered (a player who never sends its own is
// dropped by its silence anyway).
constexpr std::uint32_t HashWindowTurns = 600;

std::uint8_t Byte(RelayMessage message) { return static_cast<std::uint8_t>(message); }
}

Room::Room(std::string code, int maxTurns, std::chrono::milliseconds turnLength)
    : code(std::move(code)), maxTurns(maxTurns), turnLength(turnLength)
{
}

// The pointer leads into the vector, so it is good only until a player is added or erased.
Room::Player* Room::Find(ENetPeer* peer)
{
    const auto found = std::ranges::find(players, peer, &Player::peer);
    return found == players.end() ? nullptr : &*found;
}

int Room::Add(ENetPeer* peer, const std::string& name, RefusedReason& refused)
{
    if (state != State::Lobby) {
        refused = RefusedReason::RoomStarted;
        return 0;
    }
    if (players.size() >= MaxPlayers) {
        refused = RefusedReason::RoomFull;
        return 0;
    }
    Player player;
    player.peer = peer;
    player.name = name;
    // Takes the lowest free group: with 1 and 3 present, the new player gets 2. The colour is
    // chosen the same way and is always found, as four players cannot use up eight.
    for (player.group = 1; std::ranges::find(players, player.group, &Player::group) != players.end();)
        ++player.group;
    while (std::ranges::find(players, player.colour, &Player::colour) != players.end())
        ++player.colour;
    if (host == 0)
        host = player.group;
    // Keeps the order by group, which Start relies on to pair each player with the right stats.
    players.insert(std::ranges::upper_bound(players, player.group, {}, &Player::group), player);
    // The newcomer learns its own group before the list that mentions it.
    Send(peer, WireWriter().U8(Byte(RelayMessage::Joined)).Bytes(code).U8(static_cast<std::uint8_t>(player.group)));
    SendLobby();
    return player.group;
}

void Room::Remove(ENetPeer* peer, Clock::time_point now)
{
    Player* player = Find(peer);
    if (player == nullptr)
        return;
    if (state == State::Lobby) {
        // Copied because the erase below invalidates the pointer. If the host left, the lowest
        // remaining group takes over, or 0 when nobody is left.
        const int group = player->group;
        std::erase_if(players, [&](const Player& p) { return p.peer == peer; });
        if (group == host)
            host = players.empty() ? 0 : players.front().group;
        SendLobby();
        return;
    }
    // In battle the player's group plays on, moved by the computer from the open turn on.
    Tick(now);
    player->peer = nullptr;
    if (!player->gone && state == State::Battle)
        leftThisTurn |= static_cast<std::uint8_t>(1U << (player->group - 1));
    player->gone = true;
    player->orders[0].clear();
    player->orders[1].clear();
}

void Room::SendLobby()
{
    WireWriter lobby;
    lobby.U8(Byte(RelayMessage::Lobby)).U8(static_cast<std::uint8_t>(players.size()));
    for (const Player& p : players)
        lobby.U8(static_cast<std::uint8_t>(p.group))
            .String(p.name)
            .U8(static_cast<std::uint8_t>(p.colour))
            .U8(p.ready ? 1 : 0)
            .U8(p.group == host ? 1 : 0);
    for (const Player& p : players)
        Send(p.peer, lobby);
}

void Room::Ready(ENetPeer* peer, int colour, bool ready)
{
    Player* player = Find(peer);
    if (player == nullptr || state != State::Lobby)
        return;
    // The player's own colour does not count as taken, so readiness can change while the colour
    // stays. A refusal leaves both as they were.
    const bool taken =
        std::ranges::any_of(players, [&](const Player& p) { return p.peer != peer && p.colour == colour; });
    if (colour >= Colours || taken) {
        SendRefused(peer, RefusedReason::ColourTaken, "that colour is taken");
        return;
    }
    player->colour = colour;
    player->ready = ready;
    SendLobby();
}

void Room::Start(ENetPeer* peer, const std::string& arena, std::uint64_t seed, const std::vector<std::string>& stats,
                 Clock::time_point now)
{
    Player* player = Find(peer);
    if (player == nullptr || state != State::Lobby)
        return;
    if (player->group != host) {
        SendRefused(peer, RefusedReason::NotHost, "only the room's host starts the battle");
        return;
    }
    // The stats are matched to the players by position, so the counts must be equal; a host whose
    // list is out of date after someone joined or left is refused.
    if (players.size() < MinPlayers || stats.size() != players.size() ||
        !std::ranges::all_of(players, &Player::ready)) {
        SendRefused(peer, RefusedReason::NotReady, "every player of two to four must be ready");
        return;
    }
    WireWriter started;
    started.U8(Byte(RelayMessage::Started))
        .String(arena)
        .U64(seed)
        .U16(static_cast<std::uint16_t>(turnLength.count()))
        .U8(StepsPerTurn)
        .U8(static_cast<std::uint8_t>(players.size()));
    for (std::size_t i = 0; i < players.size(); ++i)
        started.U8(static_cast<std::uint8_t>(players[i].group))
            .String(players[i].name)
            .U8(static_cast<std::uint8_t>(players[i].colour))
            .Blob(stats[i]);
    for (const Player& p : players)
        Send(p.peer, started);
    state = State::Battle;
    turn = 0;
    turnEnds = now + turnLength;
}

void Room::Orders(ENetPeer* peer, std::uint32_t forTurn, int group, const std::vector<Order>& orders)
{
    Player* player = Find(peer);
    // A claim for another group, a turn already sent or one too far ahead is dropped: nothing of
    // it reaches the others.
    if (player == nullptr || state != State::Battle || group != player->group || forTurn < turn || forTurn > turn + 1)
        return;
    // Slot 0 is the open turn and slot 1 the next: while turn 7 is open, orders for 7 go to slot 0
    // and for 8 to slot 1.
    std::vector<Order>& into = player->orders[forTurn - turn];
    // The limit covers the turn's sum over several messages, and a batch is taken whole or not at
    // all: with 10 held, 7 more are all dropped.
    if (into.size() + orders.size() > MaxOrdersPerTurn)
        return;
    into.insert(into.end(), orders.begin(), orders.end());
}

void Room::Hash(ENetPeer* peer, std::uint32_t ofTurn, std::uint64_t hash)
{
    Player* player = Find(peer);
    // Only closed turns inside the window count: at turn 700, hashes for 100 to 699 are accepted.
    if (player == nullptr || state != State::Battle || ofTurn >= turn || ofTurn + HashWindowTurns < turn)
        return;
    hashes[ofTurn][player->group] = hash;
    CompareHashes(ofTurn);
}

void Room::CompareHashes(std::uint32_t ofTurn)
{
    const auto& given = hashes[ofTurn];
    const auto playing = std::ranges::count(players, false, &Player::gone);
    // Compares with the first hash given, so one difference ends the battle without waiting for
    // the other players.
    const bool mismatch = std::ranges::any_of(given, [&](const auto& g) { return g.second != given.begin()->second; });
    if (mismatch) {
        End(RelayMessage::Desync, ofTurn, RefusedReason{});
        return;
    }
    if (std::cmp_greater_equal(given.size(), playing))
        hashes.erase(ofTurn);
}

void Room::End(RelayMessage message, std::uint32_t atTurn, RefusedReason reason)
{
    WireWriter end;
    if (message == RelayMessage::Desync)
        end.U8(Byte(message)).U32(atTurn);
    else
        end.U8(Byte(message)).U8(static_cast<std::uint8_t>(reason)).String("the battle took too long");
    for (const Player& p : players)
        if (p.peer != nullptr)
            Send(p.peer, end);
    state = State::Over;
}

void Room::CloseTurn()
{
    WireWriter message;
    // Must count exactly the players written by the loop below, or the receiver would misread the
    // message.
    const auto playing = std::ranges::count(players, false, &Player::gone);
    message.U8(Byte(RelayMessage::Turn)).U32(turn).U8(leftThisTurn).U8(static_cast<std::uint8_t>(playing));
    for (Player& p : players) {
        if (p.gone)
            continue;
        message.U8(static_cast<std::uint8_t>(p.group)).U8(static_cast<std::uint8_t>(p.orders[0].size()));
        for (const Order& order : p.orders[0])
            message.U16(order.from).U16(order.to);
        // The slots shift together with the turn number, which keeps the index in Orders right.
        // The clear is needed because a moved-from vector has no guaranteed content.
        p.orders[0] = std::move(p.orders[1]);
        p.orders[1].clear();
    }
    for (const Player& p : players)
        if (p.peer != nullptr)
            Send(p.peer, message);
    leftThisTurn = 0;
    ++turn;
    std::erase_if(hashes, [&](const auto& entry) { return entry.first + HashWindowTurns < turn; });
}

void Room::Tick(Clock::time_point now)
{
    // The deadline moves by whole turns and not from now, so lateness does not add up: at 250 ms
    // past it, with turns of 100 ms, three turns close in a row.
    while (state == State::Battle && now >= turnEnds) {
        CloseTurn();
        turnEnds += turnLength;
        if (std::cmp_greater_equal(turn, maxTurns))
            End(RelayMessage::Refused, turn, RefusedReason::BattleTooLong);
    }
}

bool Room::Finished() const
{
    // A room without players counts as finished too, so the first one must be added before the
    // server next ticks.
    return state == State::Over || std::ranges::none_of(players, [](const Player& p) { return p.peer != nullptr; });
}

std::vector<ENetPeer*> Room::Peers() const
{
    std::vector<ENetPeer*> peers;
    for (const Player& p : players)
        if (p.peer != nullptr)
            peers.push_back(p.peer);
    return peers;
}

}
