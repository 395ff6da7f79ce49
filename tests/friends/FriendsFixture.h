#pragma once
#include "support/MainSceneFixture.h"

#include "online/RelayClient.h"
#include "relay/RelayServer.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class FriendsSession;

// A relay of the test's own on a free loopback port, served on a thread until the test ends.
class TestRelay {
public:
    explicit TestRelay(relay::RelayOptions options);
    ~TestRelay();
    TestRelay(const TestRelay&) = delete;
    TestRelay& operator=(const TestRelay&) = delete;

    // Every player of a test comes from the same address: joins are not limited.
    static relay::RelayOptions Options();
    std::string Address() const { return "127.0.0.1:" + std::to_string(server.Port()); }

private:
    relay::RelayServer server;
    std::thread serving;
};

// The main scene with games with friends open, its RelayHost the test's relay: the player of the
// game on one side, friends as relay clients or bot games on the other.
class FriendsFixture : public MainSceneFixture {
protected:
    static constexpr const char* Choice = "CanvasMenu/PanelFriends";
    static constexpr const char* JoinPanel = "CanvasMenu/PanelFriendsJoin";
    static constexpr const char* Lobby = "CanvasMenu/PanelFriendsLobby";
    static constexpr const char* Code = "CanvasMenu/PanelFriendsLobby/Card/CodePlate/TextCode";

    explicit FriendsFixture(relay::RelayOptions options = TestRelay::Options());

    // Steps the game by step (and polls the friends) until the condition holds; false after a
    // generous while of real time, so that a broken connection fails the test instead of hanging
    // it. Between steps it naps, for the relay's answers; a battle runs flat out, to keep up with
    // its turns.
    bool RunUntil(const std::function<bool()>& condition, float step = Dt, bool nap = true);
    std::unique_ptr<online::RelayClient> Friend(const std::string& code, const std::string& name);
    std::string TextAt(const std::string& path) const;
    // Through the menu into a room of the player's own; its code in `code`.
    void CreateRoom();

    TestRelay relay;
    FriendsSession* session = nullptr;
    std::vector<online::RelayClient*> friends;
    std::string code;
};
