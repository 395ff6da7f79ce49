/*
 * Takes several relay clients through the lobby and into a battle from one thread. Every wait goes
 * through PollUntil, which polls all the clients it is handed in turn, so one thread keeps the
 * whole room moving. JoinRoom builds the room that StartRoom then starts, and both treat the first
 * player as the host. JoinRoom reports a failed step itself and returns an empty vector, while
 * StartRoom only returns false, so its caller must check the result.
 */
#include "online/OnlineRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

using online::RelayClient;

bool PollUntil(const std::vector<RelayClient*>& clients, const std::function<bool()>& condition)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The condition is tested before the clock, so one that already holds needs no poll, and one
    // met by the last poll counts even if the deadline has passed meanwhile.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        for (RelayClient* client : clients)
            client->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string Address(int port) { return "127.0.0.1:" + std::to_string(port); }

std::vector<RelayClient*> Pointers(const std::vector<std::unique_ptr<RelayClient>>& players)
{
    std::vector<RelayClient*> pointers;
    for (const auto& player : players)
        pointers.push_back(player.get());
    return pointers;
}

std::vector<std::unique_ptr<RelayClient>> JoinRoom(int port, int count)
{
    std::vector<std::unique_ptr<RelayClient>> players;
    for (int i = 0; i < count; ++i) {
        std::string error;
        auto player = RelayClient::Connect(Address(port), error);
        if (!player) {
            ADD_FAILURE() << error;
            return {};
        }
        RelayClient* joining = player.get();
        if (i == 0)
            joining->CreateRoom("player1");
        else
            joining->JoinRoom(players[0]->RoomCode(), "player" + std::to_string(i + 1));
        players.push_back(std::move(player));
        // Waiting for a group before the next player connects makes the join order fixed, and
        // tests rely on player i + 1 having group i + 1. The new player is already in the list, so
        // it is polled too; joining stays valid because the move passes on ownership, not the
        // object.
        if (!PollUntil(Pointers(players), [&] { return joining->Group() != 0; })) {
            ADD_FAILURE() << "player " << i + 1 << " did not join";
            return {};
        }
    }
    for (const auto& player : players)
        player->SetReady(relay::Colours - player->Group(), true);
    const bool ready = PollUntil(Pointers(players), [&] {
        const auto& lobby = players[0]->Lobby();
        // The size is compared as well because all_of would also accept a lobby that still lacks a
        // player.
        return std::ssize(lobby) == count && std::ranges::all_of(lobby, &online::LobbySeat::ready);
    });
    if (!ready) {
        ADD_FAILURE() << "the lobby did not fill";
        return {};
    }
    return players;
}

bool StartRoom(const std::vector<std::unique_ptr<RelayClient>>& players, const std::string& arena, std::uint64_t seed,
               const std::vector<std::string>& stats)
{
    players[0]->StartBattle(arena, seed, stats);
    // Only the host asks for the start, but every client must have heard it before callers
    // dereference Started().
    return PollUntil(Pointers(players), [&] {
        return std::ranges::all_of(players, [](const auto& player) { return player->Started().has_value(); });
    });
}
