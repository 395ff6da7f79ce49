#include "relay/RelayFixture.h"
#include "relay/RoomCode.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace relay;

namespace {

RefusedReason RefusalOf(RelayTestClient& client)
{
    const auto refused = client.Next(RelayMessage::Refused);
    return refused && refused->size() > 1 ? static_cast<RefusedReason>((*refused)[1]) : RefusedReason{};
}

// Turns up to and including the one numbered last.
std::vector<RelayTurn> TurnsUpTo(RelayTestClient& client, std::uint32_t last)
{
    std::vector<RelayTurn> turns;
    while (turns.empty() || turns.back().turn < last) {
        const auto message = client.Next(RelayMessage::Turn);
        if (!message)
            break;
        turns.push_back(ReadTurn(*message));
    }
    return turns;
}

}

TEST(RelayServerTest, RoomsFillTheirLobbyAndStartOnlyByTheirReadyHost)
{
    RelayFixture relay;
    std::string code;
    int group = 0;
    auto host = relay.Player("Ann", code, &group);
    ASSERT_TRUE(IsRoomCode(code)) << code;
    EXPECT_EQ(group, 1);

    std::string wrong = code;
    wrong[0] = wrong[0] == 'A' ? 'B' : 'A';
    RelayTestClient stranger(relay.Port());
    stranger.Send(JoinMessage(wrong, "Eve"));
    EXPECT_EQ(RefusalOf(stranger), RefusedReason::NoSuchRoom);
    stranger.Send(JoinMessage(code, "bad\nname"));
    EXPECT_EQ(RefusalOf(stranger), RefusedReason::BadName);

    std::vector<std::unique_ptr<RelayTestClient>> guests;
    for (const char* name : {"Bob", "Cid", "Dee"}) {
        guests.push_back(relay.Player(name, code, &group));
        EXPECT_EQ(group, static_cast<int>(guests.size()) + 1);
    }
    stranger.Send(JoinMessage(code, "Eve"));
    EXPECT_EQ(RefusalOf(stranger), RefusedReason::RoomFull);

    guests[0]->Send(ReadyMessage(0, true));
    EXPECT_EQ(RefusalOf(*guests[0]), RefusedReason::ColourTaken) << "Ann has colour 0";
    guests[0]->Send(StartMessage(4));
    EXPECT_EQ(RefusalOf(*guests[0]), RefusedReason::NotHost);
    host->Send(StartMessage(4));
    EXPECT_EQ(RefusalOf(*host), RefusedReason::NotReady);

    host->Send(ReadyMessage(5, true));
    guests[0]->Send(ReadyMessage(6, true));
    guests[1]->Send(ReadyMessage(7, true));
    guests[2]->Send(ReadyMessage(Colours, true));
    EXPECT_EQ(RefusalOf(*guests[2]), RefusedReason::ColourTaken) << "there is no such colour";
    guests[2]->Send(ReadyMessage(3, true));
    std::vector<LobbyEntry> lobby;
    while (auto message = host->Next(RelayMessage::Lobby)) {
        lobby = ReadLobby(*message);
        if (std::ranges::all_of(lobby, &LobbyEntry::ready))
            break;
    }
    ASSERT_EQ(lobby.size(), 4U);
    EXPECT_EQ(lobby[0].name, "Ann");
    EXPECT_TRUE(lobby[0].host);
    EXPECT_EQ(lobby[0].colour, 5);
    EXPECT_EQ(lobby[3].name, "Dee");
    EXPECT_EQ(lobby[3].colour, 3);
    EXPECT_FALSE(lobby[3].host);

    host->Send(StartMessage(4));
    for (RelayTestClient* player : {host.get(), guests[0].get(), guests[1].get(), guests[2].get()}) {
        const auto started = player->Next(RelayMessage::Started);
        ASSERT_TRUE(started);
        WireReader in(started->data(), started->size());
        in.U8();
        EXPECT_EQ(in.String(), "Islands");
        EXPECT_EQ(in.U64(), 0x1234'5678'9abcULL);
        EXPECT_EQ(in.U16(), TurnMilliseconds);
        EXPECT_EQ(in.U8(), StepsPerTurn);
        ASSERT_EQ(in.U8(), 4);
        for (int g = 1; g <= 4; ++g) {
            EXPECT_EQ(in.U8(), g);
            in.String();
            in.U8();
            EXPECT_EQ(in.Blob(), "hero " + std::to_string(g));
        }
        EXPECT_TRUE(in.Ok());
    }
    guests[2]->Leave();
    stranger.Send(JoinMessage(code, "Eve"));
    EXPECT_EQ(RefusalOf(stranger), RefusedReason::RoomStarted) << "a place left in battle stays closed";
}

TEST(RelayServerTest, JoinAttemptsOfOneAddressAreRateLimited)
{
    RelayOptions options = RelayFixture::TestOptions();
    options.joinBurst = 3;
    options.joinInterval = std::chrono::seconds(60);
    RelayFixture relay(options);
    RelayTestClient host(relay.Port(), "127.0.0.2");
    host.Send(JoinMessage("", "Ann"));
    const auto joined = host.Next(RelayMessage::Joined);
    ASSERT_TRUE(joined);
    const std::string code(joined->begin() + 1, joined->begin() + 1 + RoomCodeLength);

    RelayTestClient guesser(relay.Port(), "127.0.0.3");
    for (const char* guess : {"AAAAAA", "BBBBBB", "CCCCCC"}) {
        guesser.Send(JoinMessage(guess, "Eve"));
        EXPECT_EQ(RefusalOf(guesser), RefusedReason::NoSuchRoom);
    }
    // Spent: even the right code is refused, and a new connection brings no fresh allowance.
    guesser.Send(JoinMessage(code, "Eve"));
    EXPECT_EQ(RefusalOf(guesser), RefusedReason::TooManyJoins);
    RelayTestClient again(relay.Port(), "127.0.0.3");
    again.Send(JoinMessage(code, "Eve"));
    EXPECT_EQ(RefusalOf(again), RefusedReason::TooManyJoins);

    RelayTestClient other(relay.Port(), "127.0.0.4");
    other.Send(JoinMessage(code, "Bob"));
    EXPECT_TRUE(other.Next(RelayMessage::Joined)) << "another address has its own allowance";
}

TEST(RelayServerTest, TurnsCarryEveryPlayersOwnOrdersAndNoForgedOnes)
{
    RelayFixture relay;
    auto players = relay.Battle(3);
    const auto first = players[0]->Next(RelayMessage::Turn);
    ASSERT_TRUE(first);
    const std::uint32_t open = ReadTurn(*first).turn + 1;
    const Order mine{1, 2}, forgedGroup{3, 4}, past{5, 6}, farAhead{7, 8};
    players[0]->Send(OrdersMessage(open + 1, 1, {mine}));
    players[0]->Send(OrdersMessage(open + 1, 2, {forgedGroup}));
    players[0]->Send(OrdersMessage(open - 1, 1, {past}));
    players[0]->Send(OrdersMessage(open + 50, 1, {farAhead}));
    players[1]->Send(OrdersMessage(open + 1, 2, std::vector<Order>(MaxOrdersPerTurn + 1, Order{9, 9})));

    std::vector<std::vector<RelayTurn>> seen;
    for (auto& player : players)
        seen.push_back(TurnsUpTo(*player, open + 6));
    for (const std::vector<RelayTurn>& turns : seen) {
        ASSERT_FALSE(turns.empty());
        EXPECT_EQ(turns.back().turn, open + 6);
        int mineSeen = 0;
        for (std::size_t i = 0; i < turns.size(); ++i) {
            const RelayTurn& turn = turns[i];
            EXPECT_EQ(turn.turn, turns.front().turn + i) << "turns come in order, none missing";
            ASSERT_EQ(turn.groups.size(), 3U) << "a silent player has an empty turn";
            for (int g = 0; g < 3; ++g) {
                EXPECT_EQ(turn.groups[g].first, g + 1);
                for (const Order& order : turn.groups[g].second) {
                    EXPECT_EQ(g, 0) << "only player 1 gave orders it may give";
                    EXPECT_EQ(order, mine);
                    ++mineSeen;
                }
            }
        }
        EXPECT_EQ(mineSeen, 1);
    }
}

TEST(RelayServerTest, APlayerWhoLeavesOrFallsSilentIsGoneAtTheSameTurnForAll)
{
    RelayFixture relay;
    auto players = relay.Battle(4);
    ASSERT_TRUE(players[0]->Next(RelayMessage::Turn));
    players[1]->Leave();
    players[2]->Vanish();

    // Both gone within the drop time; the two left see the same turns.
    std::vector<std::vector<RelayTurn>> seen;
    for (int p : {0, 3})
        seen.push_back(TurnsUpTo(*players[p], 15));
    ASSERT_EQ(seen[0].back().turn, 15U);
    ASSERT_EQ(seen[1].back().turn, 15U);
    for (const std::vector<RelayTurn>& turns : seen) {
        std::map<int, std::uint32_t> goneAt;
        for (const RelayTurn& turn : turns)
            for (int g = 1; g <= 4; ++g)
                if ((turn.left & (1 << (g - 1))) != 0)
                    goneAt.emplace(g, turn.turn);
        ASSERT_EQ(goneAt.size(), 2U);
        EXPECT_TRUE(goneAt.contains(2) && goneAt.contains(3));
        const RelayTurn& last = turns.back();
        ASSERT_EQ(last.groups.size(), 2U);
        EXPECT_EQ(last.groups[0].first, 1);
        EXPECT_EQ(last.groups[1].first, 4);
    }
    // Whatever turn each left at, it is the same turn for both who play on.
    auto leftAt = [](const std::vector<RelayTurn>& turns) {
        std::vector<std::pair<std::uint32_t, int>> marks;
        for (const RelayTurn& turn : turns)
            if (turn.left != 0)
                marks.emplace_back(turn.turn, turn.left);
        return marks;
    };
    EXPECT_EQ(leftAt(seen[0]), leftAt(seen[1]));
}

TEST(RelayServerTest, DifferentHashesOfOneTurnEndTheBattleForAll)
{
    RelayFixture relay;
    auto players = relay.Battle(2);
    const auto hash = [](std::uint32_t turn, std::uint64_t value) {
        return WireWriter().U8(static_cast<std::uint8_t>(ClientMessage::Hash)).U32(turn).U64(value);
    };
    TurnsUpTo(*players[0], 2);
    players[0]->Send(hash(1, 42));
    players[1]->Send(hash(1, 42));
    players[0]->Send(hash(2, 42));
    players[1]->Send(hash(2, 43));
    for (auto& player : players) {
        const auto desync = player->Next(RelayMessage::Desync);
        ASSERT_TRUE(desync);
        WireReader in(desync->data(), desync->size());
        in.U8();
        EXPECT_EQ(in.U32(), 2U) << "turn 1 agreed";
        EXPECT_TRUE(player->ClosedWithin(std::chrono::seconds(2)));
    }
}

TEST(RelayServerTest, OversizedMalformedOrFloodingSendersAreDroppedAlone)
{
    RelayOptions options = RelayFixture::TestOptions();
    options.messagesPerSecond = 50;
    RelayFixture relay(options);
    auto players = relay.Battle(4);
    const auto next = ReadTurn(*players[0]->Next(RelayMessage::Turn)).turn + 2;

    std::vector<std::uint8_t> huge = OrdersMessage(next, 2, {Order{1, 1}}).Data();
    huge.resize(MaxMessageBytes + 1);
    players[1]->SendRaw(huge);
    std::vector<std::uint8_t> trailing = OrdersMessage(next, 3, {Order{2, 2}}).Data();
    trailing.push_back(0);
    players[2]->SendRaw(trailing);
    for (int i = 0; i < 60; ++i)
        players[3]->Send(OrdersMessage(next, 4, {}));

    EXPECT_TRUE(players[1]->ClosedWithin(std::chrono::seconds(2))) << "oversized";
    EXPECT_TRUE(players[2]->ClosedWithin(std::chrono::seconds(2))) << "malformed";
    EXPECT_TRUE(players[3]->ClosedWithin(std::chrono::seconds(2))) << "flooding";
    const std::vector<RelayTurn> turns = TurnsUpTo(*players[0], next + 20);
    ASSERT_FALSE(turns.empty());
    EXPECT_EQ(turns.back().turn, next + 20) << "the battle goes on for the one left";
    for (const RelayTurn& turn : turns)
        for (const auto& [group, orders] : turn.groups)
            EXPECT_TRUE(orders.empty()) << "group " << group << " at turn " << turn.turn;
    EXPECT_EQ(turns.back().groups.size(), 1U);
}
