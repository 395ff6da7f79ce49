#include "friends/FriendsFixture.h"

#include "app/OnlineBotGame.h"
#include "battle/Area.h"
#include "battle/Arrow.h"
#include "battle/GameplayManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "friends/FriendsBattle.h"
#include "friends/FriendsSession.h"
#include "hud/HUD.h"
#include "missions/MissionsManager.h"
#include "online/LockstepBattle.h"
#include "progress/Progress.h"
#include "world/WorldDataLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Turns ten times the normal pace, which a game keeps up with even under a sanitizer, so that
// the friend's game is still there when the player's order is carried out.
relay::RelayOptions QuickRelay()
{
    relay::RelayOptions options = TestRelay::Options();
    options.turnLength = std::chrono::milliseconds(10);
    options.messagesPerSecond = 100000;
    return options;
}

// The player of the game hosts a room through the menu and plays against a friend's game on a
// thread of its own (a bot in that player's seat), to the battle's end.
class FriendsBattleScreen : public FriendsFixture {
protected:
    static constexpr float Step = online::LockstepBattle::StepSeconds;

    FriendsBattleScreen() : FriendsFixture(QuickRelay()) { }

    ~FriendsBattleScreen() override
    {
        if (guest.joinable())
            guest.join();
    }

    // The friend joins the room and plays that many turns, then leaves; its report comes then.
    std::future<std::optional<OnlineBotGame::Report>> FriendJoins(int turns)
    {
        auto report = std::make_shared<std::promise<std::optional<OnlineBotGame::Report>>>();
        auto played = report->get_future();
        guest = std::thread([this, report, turns, room = code, address = relay.Address()] {
            static const WorldData data = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
            OnlineBotGame::Options options;
            options.relay = address;
            options.room = room;
            options.name = "Bea";
            options.turns = turns;
            report->set_value(OnlineBotGame::Play(data, guestSave.path(), options, guestError));
        });
        return played;
    }

    glm::vec2 OnScreen(const Area& area) const
    {
        return glm::vec2(GameplayManager::Instance()->GameCamera->WorldToScreenPoint(area.transform().position()));
    }

    TempFolder guestSave{"territories-friends-guest"};
    std::string guestError;
    std::thread guest;
};

TEST_F(FriendsBattleScreen, TheHostsDragsReachTheFriendsGameAndAFriendWhoLeavesIsPlayedByTheComputer)
{
    Progress::Game& game = Progress::game();
    game.SetUserScore(120);
    const int wins = game.PVPSingleWins;
    CreateRoom();
    auto played = FriendJoins(400);
    ASSERT_TRUE(
        RunUntil([&] { return session->Client()->Lobby().size() == 2u && session->Client()->Lobby()[1].ready; }));
    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonReady");
    ASSERT_TRUE(RunUntil([&] { return Interactable("CanvasMenu/PanelFriendsLobby/Card/ButtonStart"); }));
    Press("CanvasMenu/PanelFriendsLobby/Card/ButtonStart");

    const FriendsBattle* screen = world.FindObjectOfType<FriendsBattle>();
    GameplayManager* gameplay = GameplayManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return gameplay->IsGameActive; }, Step, false)) << "the countdown ended";
    ASSERT_TRUE(screen->Playing());
    EXPECT_EQ(screen->Battle()->LocalGroup(), 1);
    EXPECT_TRUE(Shown("CanvasHUD/ButtonPVPRetreat")) << "leaving, not pausing";
    EXPECT_FALSE(Shown("CanvasHUD/ButtonPause"));

    // A drag from the player's area to its nearest other area: the arrow stays on the target as
    // soon as the finger lifts, and the order is carried out a few turns later.
    const Area* from = *std::ranges::find(gameplay->Areas, 1, &Area::GroupID);
    const Area* to = nullptr;
    for (const Area* area : gameplay->Areas)
        if (area != from && area->IsActivated &&
            (!to || glm::distance(area->transform().position(), from->transform().position()) <
                        glm::distance(to->transform().position(), from->transform().position())))
            to = area;
    ASSERT_NE(to, nullptr);
    Input::SimulatePointerDown(OnScreen(*from));
    world.Step(Step);
    Input::SimulatePointerMove((OnScreen(*from) + OnScreen(*to)) * 0.5f);
    world.Step(Step);
    Input::SimulatePointerUp(OnScreen(*to));
    world.Step(Step);
    EXPECT_TRUE(Arrow::Instance()->gameObject->activeSelf()) << "the order's arrow shows at once";
    const int fromIndex = static_cast<int>(std::ranges::find(gameplay->Areas, from) - gameplay->Areas.begin());
    const auto& orders = screen->Battle()->Recording().orders;
    const auto ours = [&] { return std::ranges::find(orders, fromIndex, &Replay::Order::from); };
    ASSERT_TRUE(RunUntil([&] { return ours() != orders.end(); }, Step, false));
    const Replay::Order order = *ours();

    // The friend's game plays its 400 turns and leaves: the computer takes its side. Where the
    // relay's turns fall decides when the friend's bot gives its orders, so now and then its
    // side is knocked out first; it leaves then too, and the notice says so instead.
    // The notice of it may have gone by the time the side is handed over: every one shown counts.
    std::vector<std::string> notices;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (Shown("CanvasHUD/ObjOnlineNotice"))
                notices.push_back(TextAt("CanvasHUD/ObjOnlineNotice/TextNotice"));
            return screen->Battle()->ComputerPlays(2);
        },
        Step, false));
    EXPECT_THAT(notices, testing::Contains(testing::AnyOf("Bea left: the computer plays for them", "Bea is out")));
    const std::optional<OnlineBotGame::Report> friendsGame = played.get();
    ASSERT_TRUE(friendsGame) << guestError;
    EXPECT_TRUE(std::ranges::any_of(friendsGame->replay.orders, [&](const Replay::Order& theirs) {
        return theirs.step == order.step && theirs.from == order.from && theirs.to == order.to;
    })) << "the friend's game carried out the player's order at the same step";

    // The player leaves too, through the battle's retreat, which asks first.
    Press("CanvasHUD/ButtonPVPRetreat");
    ASSERT_TRUE(Shown("CanvasHUD/PanelFriendsLeave"));
    EXPECT_GT(Time::timeScale(), 0.0f) << "asking does not pause the battle";
    Press("CanvasHUD/PanelFriendsLeave/Card/ButtonLeave");
    Run(1.0f);
    EXPECT_FALSE(screen->Playing());
    EXPECT_FALSE(Shown("CanvasHUD/PanelFriendsResult")) << "a battle left has no result";
    EXPECT_EQ(session->Client(), nullptr) << "the room is left";
    EXPECT_TRUE(GameplayManager::IS_SINGLE_PLAYER) << "the menu belongs to the campaign again";
    EXPECT_EQ(gameplay->HUD, static_cast<BattleHud*>(world.Find("CanvasHUD")->GetComponent<HUD>()))
        << "the HUD has its battles back";
    EXPECT_EQ(game.UserScore(), 120) << "leaving costs no rating";
    EXPECT_EQ(game.PVPSingleWins, wins);
}

}
