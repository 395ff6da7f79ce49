/*
 * Sets up a game that talks to a real relay running on a thread of the test process. The
 * constructor stores the relay's address in the settings and opens the needed progress before it
 * loads the scene, then finds the session there. RunUntil drives the world and the friends'
 * clients together until a condition holds, and the other helpers build on it and on the menu's
 * paths.
 */
#include "friends/FriendsFixture.h"

#include "common/GameSettings.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "friends/FriendsSession.h"
#include "progress/Progress.h"

#include <chrono>

// Members are built in the order the class declares them, so server must be declared before
// serving, whose thread uses it at once.
TestRelay::TestRelay(relay::RelayOptions options) : server(options), serving([this] { server.Run(); }) { }

TestRelay::~TestRelay()
{
    // Stop lets Run return; without it the join below would wait forever.
    server.Stop();
    serving.join();
}

relay::RelayOptions TestRelay::Options()
{
    relay::RelayOptions options;
    // Port 0 lets the system pick a free port, so the address has to be asked from the running
    // relay.
    options.port = 0;
    options.joinBurst = 100;
    return options;
}

FriendsFixture::FriendsFixture(relay::RelayOptions options) : MainSceneFixture("territories-friends", 7), relay(options)
{
    Settings settings = GameSettings::Make();
    settings.Set(GameSettings::RelayHost, relay.Address());
    world.SetService(std::make_unique<Settings>(std::move(settings)));
    Progress::game().CurrentLevel = 4; // the simulated PvP and games with friends are open
    Progress::game().UserName = "Ana";
    Load();
    session = world.FindObjectOfType<FriendsSession>();
}

// The limit is 60 seconds of real time, not game time, because the relay answers from its own
// thread. A nap between steps gives it time to do so; without one the game runs as fast as it can.
bool FriendsFixture::RunUntil(const std::function<bool()>& condition, float step, bool nap)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (condition())
            return true;
        world.Step(step);
        for (online::RelayClient* friendClient : friends)
            friendClient->Poll();
        if (nap)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
}

std::unique_ptr<online::RelayClient> FriendsFixture::Friend(const std::string& room, const std::string& name)
{
    std::string error;
    auto client = online::RelayClient::Connect(relay.Address(), error);
    EXPECT_TRUE(client) << error;
    if (!client)
        return nullptr;
    client->JoinRoom(room, name);
    // The caller owns the client and this list only points to it, so the client must live as long
    // as RunUntil is still called.
    friends.push_back(client.get());
    return client;
}

std::string FriendsFixture::TextAt(const std::string& path) const
{
    const GameObject* object = world.Find(path);
    return object ? object->GetComponent<Text>()->text : "<no " + path + ">";
}

void FriendsFixture::CreateRoom()
{
    Press("CanvasMenu/ButtonFriends");
    ASSERT_TRUE(Shown(Choice));
    Press("CanvasMenu/PanelFriends/Card/ButtonCreate");
    // The lobby can be visible before the relay has sent the room's code, so this also waits for
    // its six characters.
    ASSERT_TRUE(RunUntil([&] { return Shown(Lobby) && TextAt(Code).size() == 6; }))
        << TextAt("CanvasMenu/PanelFriends/Card/TextMessage");
    code = TextAt(Code);
}
