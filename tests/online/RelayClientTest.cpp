/*
 * Runs real relay clients over loopback, mostly against the relay of RelayFixture, and once
 * against a bare ENet host that sends a message the client cannot parse. The room tests share a
 * path: JoinRoom fills a lobby, StartRoom begins the battle, then the test sends something and
 * polls until its effect shows at the clients. What a client has received is read after a
 * PollUntil wait, and that wait must cover the clients whose state is checked.
 */
#include "online/RelayClient.h"
#include "online/OnlineRoom.h"
#include "relay/RelayFixture.h"
#include "relay/RelaySend.h"

#include <gtest/gtest.h>

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <thread>

using online::LobbySeat;
using online::Refusal;
using online::RelayClient;
using online::StartedBattle;

TEST(RelayClientTest, BadOrSilentRelayAddressesFailWithTheirReason)
{
    // A port nobody serves: a loopback socket bound and closed again.
    relay::RelayOptions options = RelayFixture::TestOptions();
    int silentPort = 0;
    {
        // The inner scope destroys this server before the cases run, leaving only its port number
        // behind.
        relay::RelayServer closed(options);
        silentPort = closed.Port();
    }
    // The first six addresses are malformed: no colon, no port, no host, port 0, one past the
    // largest port 65535, and a letter among the digits. The last is well formed and must fail for
    // want of an answer instead.
    const struct {
        std::string address;
        const char* says;
    } cases[] = {
        {"127.0.0.1", "HOST:PORT"},
        {"127.0.0.1:", "HOST:PORT"},
        {":7350", "HOST:PORT"},
        {"127.0.0.1:0", "HOST:PORT"},
        {"127.0.0.1:65536", "HOST:PORT"},
        {"127.0.0.1:73x0", "HOST:PORT"},
        {Address(silentPort), "does not answer"},
    };
    for (const auto& [address, says] : cases) {
        std::string error;
        EXPECT_EQ(RelayClient::Connect(address, error, 200), nullptr) << address;
        EXPECT_NE(error.find(says), std::string::npos) << address << ": " << error;
    }
}

TEST(RelayClientTest, PlayersMeetInALobbyAndAllSeeTheStartTheHostChose)
{
    RelayFixture relay;
    auto players = JoinRoom(relay.Port(), 3);
    ASSERT_EQ(players.size(), 3U);
    EXPECT_EQ(players[0]->RoomCode().size(), relay::RoomCodeLength);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(players[i]->Group(), i + 1);
        EXPECT_EQ(players[i]->RoomCode(), players[0]->RoomCode());
    }
    // The colours come from JoinRoom, which takes the group from relay::Colours: 7, 6 and 5 for
    // groups 1, 2 and 3. The last flag is set only for the player who made the room.
    const std::vector<LobbySeat> expected = {
        {1, "player1", 7, true, true}, {2, "player2", 6, true, false}, {3, "player3", 5, true, false}};
    EXPECT_EQ(players[0]->Lobby(), expected);

    std::string error;
    auto stranger = RelayClient::Connect(Address(relay.Port()), error);
    ASSERT_TRUE(stranger) << error;
    stranger->JoinRoom("AB", "Eve");
    // A guest asks for the start here. The refusal must leave the room as it was, since the host
    // starts it below with another arena and seed.
    players[1]->StartBattle("Arena 1", 7, {"a", "b", "c"});
    std::optional<Refusal> strangerRefusal, guestRefusal;
    ASSERT_TRUE(PollUntil({stranger.get(), players[1].get()}, [&] {
        // The two refusals may come in different rounds of polling, so each is kept once found and
        // not asked for again.
        if (!strangerRefusal)
            strangerRefusal = stranger->TakeRefusal();
        if (!guestRefusal)
            guestRefusal = players[1]->TakeRefusal();
        return strangerRefusal && guestRefusal;
    }));
    EXPECT_EQ(strangerRefusal->reason, relay::RefusedReason::NoSuchRoom);
    EXPECT_EQ(guestRefusal->reason, relay::RefusedReason::NotHost);
    EXPECT_FALSE(guestRefusal->text.empty());

    // The seed is wider than 32 bits and its eight bytes all differ, so a cut or reordered value
    // would not compare equal.
    ASSERT_TRUE(StartRoom(players, "Arena 3", 0x0123'4567'89ab'cdefULL, {"Miner 2", "- 0", "Viking 5"}));
    for (const auto& player : players) {
        const StartedBattle& started = *player->Started();
        EXPECT_EQ(started.arena, "Arena 3");
        EXPECT_EQ(started.seed, 0x0123'4567'89ab'cdefULL);
        EXPECT_EQ(started.turnMilliseconds, relay::TurnMilliseconds);
        EXPECT_EQ(started.steps, relay::StepsPerTurn);
        ASSERT_EQ(started.players.size(), 3U);
        EXPECT_EQ(started.players[2].group, 3);
        EXPECT_EQ(started.players[2].name, "player3");
        EXPECT_EQ(started.players[2].colour, 5);
        EXPECT_EQ(started.players[2].stats, "Viking 5");
    }
}

TEST(RelayClientTest, TurnsArriveInOrderWithEachPlayersOrdersAndWhoLeft)
{
    RelayFixture relay;
    auto players = JoinRoom(relay.Port(), 3);
    ASSERT_EQ(players.size(), 3U);
    ASSERT_TRUE(StartRoom(players, "Arena 1", 1, {"- 0", "- 0", "- 0"}));
    RelayClient& first = *players[0];
    // A first turn has to arrive before LastTurn() can be dereferenced to choose the turn for the
    // orders.
    ASSERT_TRUE(PollUntil(Pointers(players), [&] { return first.LastTurn().has_value(); }));
    // Two turns ahead of the newest one received is still open at the relay.
    const std::uint32_t ordered = *first.LastTurn() + 2;
    first.SendOrders(ordered, {{3, 4}, {5, 6}});
    players[1]->SendOrders(ordered, {{7, 8}});
    players[2]->Leave();

    std::vector<online::RelayTurn> seen;
    // The condition runs many times, so it gathers the turns of every round in seen. It needs both
    // the turn in which player 3 left and one later than the ordered turn, as either may come
    // first.
    ASSERT_TRUE(PollUntil(Pointers(players), [&] {
        for (online::RelayTurn& turn : players[1]->TakeTurns())
            seen.push_back(std::move(turn));
        return std::ranges::any_of(seen, [](const online::RelayTurn& turn) { return turn.Left(3); }) && !seen.empty() &&
               seen.back().turn > ordered;
    }));
    // Each number must be one more than the last, which rules out gaps, repeats and swaps without
    // fixing the number of the first turn.
    for (std::size_t i = 1; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].turn, seen[i - 1].turn + 1);
    const auto withOrders = std::ranges::find(seen, ordered, &online::RelayTurn::turn);
    ASSERT_NE(withOrders, seen.end());
    // Player 3 may still have an entry in this turn, depending on when its leaving reached the
    // relay, so only the first two entries are certain.
    ASSERT_GE(withOrders->entries.size(), 2U);
    EXPECT_EQ(withOrders->entries[0].group, 1);
    EXPECT_EQ(withOrders->entries[0].orders, (std::vector<relay::Order>{{3, 4}, {5, 6}}));
    EXPECT_EQ(withOrders->entries[1].group, 2);
    EXPECT_EQ(withOrders->entries[1].orders, (std::vector<relay::Order>{{7, 8}}));
    const auto left = std::ranges::find_if(seen, [](const online::RelayTurn& turn) { return turn.Left(3); });
    // The search starts after the turn that reports the leaving, because that turn still names
    // group 3.
    EXPECT_TRUE(std::none_of(std::next(left), seen.end(), [](const online::RelayTurn& turn) {
        return std::ranges::any_of(turn.entries, [](const auto& entry) { return entry.group == 3; });
    })) << "a player who left has no entry in the later turns";
    EXPECT_FALSE(players[2]->Connected());
}

TEST(RelayClientTest, DifferentHashesEndTheBattleForEveryone)
{
    RelayFixture relay;
    auto players = JoinRoom(relay.Port(), 2);
    ASSERT_EQ(players.size(), 2U);
    ASSERT_TRUE(StartRoom(players, "Arena 1", 1, {"- 0", "- 0"}));
    // An empty optional compares less than any number, so this stays false until turn 1 or a later
    // one has arrived.
    ASSERT_TRUE(PollUntil(Pointers(players), [&] { return players[1]->LastTurn() >= 1u; }));
    players[0]->SendHash(0, 111);
    players[1]->SendHash(0, 222);
    // Both players must hear of the mismatch, not just one; the value reported is the 0 both
    // hashes were sent with.
    ASSERT_TRUE(PollUntil(Pointers(players), [&] { return players[0]->Desync() && players[1]->Desync(); }));
    EXPECT_EQ(*players[0]->Desync(), 0u);
}

// A relay that answers with a message this game cannot read: the client must drop it, not read
// past the packet.
TEST(RelayClientTest, AMessageThatDoesNotParseEndsTheConnection)
{
    relay::StartEnet();
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    // The address was zeroed, so its port is 0 and the system picks a free one, which is read back
    // below for the client. The host takes one peer on one channel with no bandwidth limit.
    ENetHost* server = enet_host_create(&address, 1, 1, 0, 0);
    ASSERT_NE(server, nullptr);
    ENetAddress bound{};
    enet_socket_get_address(server->socket, &bound);
    std::atomic<bool> done = false;
    // The host needs its own thread because the ENet handshake completes only while the host is
    // being serviced, and Connect on the test thread waits for it.
    std::thread serving([&] {
        ENetEvent event;
        // With no events, 500 rounds of 5 ms end the loop after about 2.5 seconds even if done is
        // never set.
        for (int i = 0; i < 500 && !done; ++i)
            while (enet_host_service(server, &event, 5) > 0)
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    // A Turn cut short after its number.
                    const std::uint8_t broken[] = {0x84, 0, 0};
                    // ENet copies the bytes into the packet, so the local array may go out of
                    // scope, and a packet that was sent belongs to ENet. A received packet belongs
                    // to the receiver, which is why the other branch destroys it.
                    enet_peer_send(event.peer, 0, enet_packet_create(broken, sizeof broken, ENET_PACKET_FLAG_RELIABLE));
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE)
                    enet_packet_destroy(event.packet);
    });
    std::string error;
    auto client = RelayClient::Connect(Address(bound.port), error);
    ASSERT_TRUE(client) << error;
    EXPECT_TRUE(PollUntil({client.get()}, [&] { return !client->Connected(); }));
    EXPECT_NE(client->Lost().find("does not understand"), std::string::npos) << client->Lost();
    EXPECT_TRUE(client->TakeTurns().empty());
    // The thread uses the host until it is joined, so the host may be destroyed only after that.
    done = true;
    serving.join();
    enet_host_destroy(server);
}
