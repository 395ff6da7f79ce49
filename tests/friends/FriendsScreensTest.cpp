#include "support/MainSceneFixture.h"

#include "common/GameSettings.h"
#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "friends/FriendsSession.h"
#include "online/RelayClient.h"
#include "progress/Progress.h"
#include "relay/RelayServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr const char* Choice = "CanvasMenu/PanelFriends";
constexpr const char* JoinPanel = "CanvasMenu/PanelFriendsJoin";
constexpr const char* Lobby = "CanvasMenu/PanelFriendsLobby";

// A relay of the test's own on a free loopback port.
class TestRelay {
public:
    TestRelay() : server(Options()), serving([this] { server.Run(); }) { }
    ~TestRelay()
    {
        server.Stop();
        serving.join();
    }
    std::string Address() const { return "127.0.0.1:" + std::to_string(server.Port()); }

private:
    static relay::RelayOptions Options()
    {
        relay::RelayOptions options;
        options.port = 0;
        options.joinBurst = 100; // every player of the test comes from the same address
        return options;
    }
    relay::RelayServer server;
    std::thread serving;
};

// The menu's screens of games with friends, played against a real relay: the player of the
// game on one side, friends as plain relay clients on the other.
class FriendsScreens : public MainSceneFixture {
protected:
    FriendsScreens() : MainSceneFixture("territories-friends", 7)
    {
        Settings settings = GameSettings::Make();
        settings.Set(GameSettings::RelayHost, relay.Address());
        world.SetService(std::make_unique<Settings>(std::move(settings)));
        Progress::game().CurrentLevel = 4; // the simulated PvP and games with friends are open
        Progress::game().UserName = "Ana";
        Load();
        session = world.FindObjectOfType<FriendsSession>();
    }

    // Steps the game (and polls the friends) until the condition holds; false after a generous
    // while, so that a broken connection fails the test instead of hanging it.
    bool RunUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 2500; ++i) {
            if (condition())
                return true;
            world.Step(Dt);
            for (auto* friendClient : friends)
                friendClient->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    std::unique_ptr<online::RelayClient> Friend(const std::string& code, const std::string& name)
    {
        std::string error;
        auto client = online::RelayClient::Connect(relay.Address(), error);
        EXPECT_TRUE(client) << error;
        if (!client)
            return nullptr;
        client->JoinRoom(code, name);
        friends.push_back(client.get());
        return client;
    }

    std::string Text(const std::string& path) const { return world.Find(path)->GetComponent<::Text>()->text; }

    void CreateRoom()
    {
        Press("CanvasMenu/ButtonFriends");
        ASSERT_TRUE(Shown(Choice));
        Press("CanvasMenu/PanelFriends/Card/ButtonCreate");
        ASSERT_TRUE(RunUntil([&] {
            return Shown(Lobby) && Text("CanvasMenu/PanelFriendsLobby/Card/CodePlate/TextCode").size() == 6;
        })) << Text("CanvasMenu/PanelFriends/Card/TextMessage");
        code = Text("CanvasMenu/PanelFriendsLobby/Card/CodePlate/TextCode");
    }

    TestRelay relay;
    FriendsSession* session = nullptr;
    std::vector<online::RelayClient*> friends;
    std::string code;
};

TEST_F(FriendsScreens, AMadeRoomShowsItsCodeAndFriendsAndStartsForAllOnceEveryoneIsReady)
{
    CreateRoom();
    EXPECT_FALSE(Shown(Choice));
    EXPECT_EQ(Text("CanvasMenu/PanelFriendsLobby/Card/Seat1/TextName"), "Ana");
    EXPECT_TRUE(Shown("CanvasMenu/PanelFriendsLobby/Card/ButtonStart")) << "the host's";
    EXPECT_FALSE(Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart")) << "alone in the room";

    auto bea = Friend(code, "Bea");
    ASSERT_TRUE(bea);
    ASSERT_TRUE(RunUntil([&] { return Text("CanvasMenu/PanelFriendsLobby/Card/Seat2/TextName") == "Bea"; }));
    EXPECT_EQ(Text("CanvasMenu/PanelFriendsLobby/Card/Seat2/TextState"), "Not ready");

    // Bea's colour is not the player's to take.
    const int beasColour = bea->Lobby().at(1).colour;
    EXPECT_FALSE(
        Interactable(("CanvasMenu/PanelFriendsLobby/Card/Colours/ButtonColour" + std::to_string(beasColour)).c_str()));
    Press("CanvasMenu/PanelFriendsLobby/Card/Colours/ButtonColour5");
    ASSERT_TRUE(RunUntil([&] { return Shown("CanvasMenu/PanelFriendsLobby/Card/Colours/ButtonColour5/ObjChosen"); }));
    EXPECT_EQ(session->OwnSeat()->colour, 5);

    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonReady");
    ASSERT_TRUE(RunUntil([&] { return session->OwnSeat()->ready; }));
    EXPECT_FALSE(Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart")) << "Bea is not ready yet";
    bea->SetReady(beasColour, true);
    ASSERT_TRUE(RunUntil([&] { return Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart"); }));

    std::optional<online::StartedBattle> started;
    session->BattleStarted.Add([&](const online::StartedBattle& battle) { started = battle; });
    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonStart");
    ASSERT_TRUE(RunUntil([&] { return started && bea->Started(); }));
    EXPECT_FALSE(Shown(Lobby));
    EXPECT_EQ(bea->Started()->seed, started->seed) << "one battle for both";
    ASSERT_EQ(started->players.size(), 2u);
    EXPECT_EQ(started->players[0].colour, 5);
    EXPECT_EQ(started->players[1].name, "Bea");
}

TEST_F(FriendsScreens, AWrongCodeIsRefusedBeforeAnyConnectionAndTheRelaysRefusalsShowAsTheyCome)
{
    Press("CanvasMenu/ButtonFriends");
    Press("CanvasMenu/PanelFriends/Card/ButtonJoin");
    ASSERT_TRUE(Shown(JoinPanel));
    const std::string message = "CanvasMenu/PanelFriendsJoin/Card/TextMessage";

    const struct {
        const char* typed;
        const char* says;
    } wrong[] = {{"", "Type the six letters"}, {"ab1def", "letters only"}, {"abcd", "six letters, not 4"}};
    for (const auto& [typed, says] : wrong) {
        world.Find("CanvasMenu/PanelFriendsJoin/Card/InputCode")->GetComponent<InputField>()->SetText(typed);
        Press("CanvasMenu/PanelFriendsJoin/Card/ButtonJoin");
        EXPECT_NE(Text(message).find(says), std::string::npos) << typed << ": " << Text(message);
        EXPECT_FALSE(session->Connecting() || session->Client()) << typed << ": nothing goes to the relay";
    }

    // Typed as a player types, in small letters: the code is read in capitals.
    auto* field = world.Find("CanvasMenu/PanelFriendsJoin/Card/InputCode")->GetComponent<InputField>();
    field->SetText("");
    field->ActivateInputField();
    Input::SimulateText("qqqqqq");
    world.Step(Dt);
    Press("CanvasMenu/PanelFriendsJoin/Card/ButtonJoin");
    EXPECT_EQ(field->text(), "QQQQQQ");
    ASSERT_TRUE(RunUntil([&] { return Text(message) == "No room has that code"; })) << Text(message);
    EXPECT_TRUE(Shown(JoinPanel)) << "the player may fix the code";
    EXPECT_EQ(session->Client(), nullptr);

    // A full room: four friends are in it already.
    std::string error;
    auto host = online::RelayClient::Connect(relay.Address(), error);
    ASSERT_TRUE(host) << error;
    host->CreateRoom("Host");
    friends.push_back(host.get());
    ASSERT_TRUE(RunUntil([&] { return !host->RoomCode().empty(); }));
    std::vector<std::unique_ptr<online::RelayClient>> others;
    for (const char* name : {"Two", "Three", "Four"})
        others.push_back(Friend(host->RoomCode(), name));
    ASSERT_TRUE(RunUntil([&] { return host->Lobby().size() == 4u; }));
    field->SetText(host->RoomCode());
    Press("CanvasMenu/PanelFriendsJoin/Card/ButtonJoin");
    ASSERT_TRUE(RunUntil([&] { return Text(message).find("full") != std::string::npos; })) << Text(message);
    EXPECT_TRUE(Shown(JoinPanel));
}

TEST_F(FriendsScreens, LeavingTheLobbyTellsTheOthersAndTakesThePlayerBackToTheMenu)
{
    CreateRoom();
    auto bea = Friend(code, "Bea");
    ASSERT_TRUE(RunUntil([&] { return bea->Lobby().size() == 2u; }));
    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonLeave");
    EXPECT_FALSE(Shown(Lobby));
    EXPECT_FALSE(Shown(Choice));
    ASSERT_TRUE(RunUntil([&] { return bea->Lobby().size() == 1u; }));
    EXPECT_TRUE(bea->Lobby()[0].host) << "the room passes to Bea";
}

}
