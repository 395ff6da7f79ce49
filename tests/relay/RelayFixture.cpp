#include "relay/RelayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace relay;

RelayFixture::RelayFixture(RelayOptions options) : server(options), serving([this] { server.Run(); }) { }

RelayFixture::~RelayFixture()
{
    server.Stop();
    serving.join();
}

RelayOptions RelayFixture::TestOptions()
{
    RelayOptions options;
    options.port = 0;
    options.joinBurst = 100;
    options.dropAfter = std::chrono::milliseconds(500);
    return options;
}

WireWriter JoinMessage(const std::string& code, const std::string& name)
{
    WireWriter message;
    if (code.empty())
        message.U8(static_cast<std::uint8_t>(ClientMessage::Create)).U8(ProtocolVersion);
    else
        message.U8(static_cast<std::uint8_t>(ClientMessage::Join)).U8(ProtocolVersion).Bytes(code);
    message.String(name);
    return message;
}

WireWriter OrdersMessage(std::uint32_t turn, int group, const std::vector<Order>& orders)
{
    WireWriter message;
    message.U8(static_cast<std::uint8_t>(ClientMessage::Orders))
        .U32(turn)
        .U8(static_cast<std::uint8_t>(group))
        .U8(static_cast<std::uint8_t>(orders.size()));
    for (const Order& order : orders)
        message.U16(order.from).U16(order.to);
    return message;
}

WireWriter ReadyMessage(int colour, bool ready)
{
    return WireWriter()
        .U8(static_cast<std::uint8_t>(ClientMessage::Ready))
        .U8(static_cast<std::uint8_t>(colour))
        .U8(ready ? 1 : 0);
}

WireWriter StartMessage(int players)
{
    WireWriter message;
    message.U8(static_cast<std::uint8_t>(ClientMessage::Start))
        .String("Islands")
        .U64(0x1234'5678'9abcULL)
        .U8(static_cast<std::uint8_t>(players));
    for (int i = 0; i < players; ++i)
        message.Blob("hero " + std::to_string(i + 1));
    return message;
}

std::vector<LobbyEntry> ReadLobby(const std::vector<std::uint8_t>& message)
{
    WireReader in(message.data(), message.size());
    in.U8();
    std::vector<LobbyEntry> entries(in.U8());
    for (LobbyEntry& entry : entries) {
        entry.group = in.U8();
        entry.name = in.String();
        entry.colour = in.U8();
        entry.ready = in.U8() != 0;
        entry.host = in.U8() != 0;
    }
    EXPECT_TRUE(in.Ok());
    return entries;
}

std::unique_ptr<RelayTestClient> RelayFixture::Player(const std::string& name, std::string& code, int* group)
{
    auto client = std::make_unique<RelayTestClient>(Port());
    EXPECT_TRUE(client->Connected());
    client->Send(JoinMessage(code, name));
    const auto joined = client->Next(RelayMessage::Joined);
    EXPECT_TRUE(joined) << name << " did not join " << code;
    if (joined) {
        WireReader in(joined->data(), joined->size());
        in.U8();
        code = in.Bytes(RoomCodeLength);
        const int given = in.U8();
        if (group != nullptr)
            *group = given;
    }
    return client;
}

std::vector<std::unique_ptr<RelayTestClient>> RelayFixture::Battle(int count)
{
    std::vector<std::unique_ptr<RelayTestClient>> players;
    std::string code;
    for (int i = 0; i < count; ++i)
        players.push_back(Player("player" + std::to_string(i + 1), code));
    for (int i = 0; i < count; ++i)
        players[i]->Send(ReadyMessage(i, true));
    // The host starts once its lobby shows everyone ready.
    for (auto lobby = players[0]->Next(RelayMessage::Lobby); lobby; lobby = players[0]->Next(RelayMessage::Lobby)) {
        const std::vector<LobbyEntry> entries = ReadLobby(*lobby);
        if (std::ssize(entries) == count && std::ranges::all_of(entries, &LobbyEntry::ready))
            break;
    }
    players[0]->Send(StartMessage(count));
    for (auto& player : players)
        EXPECT_TRUE(player->Next(RelayMessage::Started));
    return players;
}
