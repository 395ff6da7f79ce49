#include "online/LockstepBattle.h"
#include "app/OnlineBotGame.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/platform/TempFolder.h"
#include "online/OnlineRoom.h"
#include "online/RelayClient.h"
#include "relay/RelayFixture.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using online::LockstepBattle;
using online::LockstepResult;

namespace {

const WorldData& GameWorld()
{
    static const WorldData data = WorldDataLoader::Load(std::filesystem::path(TERRITORIES_DATA_DIR) / "world");
    return data;
}

// A relay that closes turns as fast as the games can play them, and notices a silent player soon.
relay::RelayOptions QuickRelay()
{
    relay::RelayOptions options = RelayFixture::TestOptions();
    options.turnLength = std::chrono::milliseconds(2);
    options.messagesPerSecond = 100000;
    options.maxTurns = 20000;
    options.dropAfter = std::chrono::milliseconds(300);
    return options;
}

// Every player of one room on a thread of its own; the first hosts.
std::vector<OnlineBotGame::Report> PlayRoom(int port, std::vector<OnlineBotGame::Options> players)
{
    std::promise<std::string> code;
    std::shared_future<std::string> room = code.get_future().share();
    std::vector<std::optional<OnlineBotGame::Report>> reports(players.size());
    std::vector<std::string> errors(players.size());
    std::vector<TempFolder> saves(players.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < players.size(); ++i) {
        OnlineBotGame::Options& options = players[i];
        options.relay = Address(port);
        options.name = "bot" + std::to_string(i + 1);
        options.players = static_cast<int>(players.size());
        if (i == 0)
            options.joined = [&code](const std::string& joined) { code.set_value(joined); };
        threads.emplace_back([&, i] {
            OnlineBotGame::Options own = players[i];
            if (i > 0) {
                if (room.wait_for(std::chrono::seconds(15)) != std::future_status::ready) {
                    errors[i] = "no room to join";
                    return;
                }
                own.room = room.get();
            }
            reports[i] = OnlineBotGame::Play(GameWorld(), saves[i].path(), own, errors[i]);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    std::vector<OnlineBotGame::Report> played;
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_TRUE(reports[i]) << "player " << i + 1 << ": " << errors[i];
        if (reports[i])
            played.push_back(std::move(*reports[i]));
    }
    return played;
}

std::vector<OnlineBotGame::Options> Bots(int count, std::uint64_t seed)
{
    OnlineBotGame::Options options;
    options.seed = seed;
    options.hero = "Miner 3";
    return std::vector<OnlineBotGame::Options>(static_cast<std::size_t>(count), options);
}

}

TEST(LockstepBattleTest, TwoThreeAndFourBotsPlayAWholeBattleInStep)
{
    for (int count : {2, 3, 4}) {
        RelayFixture relay(QuickRelay());
        const std::vector<OnlineBotGame::Report> reports = PlayRoom(relay.Port(), Bots(count, 40 + count));
        ASSERT_EQ(std::ssize(reports), count);
        const OnlineBotGame::Report& first = reports.front();
        EXPECT_TRUE(first.result.Decided()) << count << " players: " << first.result.message;
        EXPECT_GT(first.replay.orders.size(), 0U) << "the bots gave no order";
        int winners = 0;
        for (const OnlineBotGame::Report& report : reports) {
            SCOPED_TRACE(std::to_string(count) + " players, group " + std::to_string(report.group));
            EXPECT_EQ(report.result.winner, first.result.winner);
            EXPECT_EQ(report.hash, first.hash);
            EXPECT_EQ(report.steps, first.steps);
            EXPECT_EQ(report.dropped, first.dropped);
            EXPECT_EQ(report.replay.orders.size(), first.replay.orders.size());
            EXPECT_EQ(report.replay.people.size(), static_cast<std::size_t>(count));
            winners += report.result.kind == LockstepResult::Kind::Won;
        }
        EXPECT_LE(winners, 1) << count << " players";
        EXPECT_EQ(winners, first.result.winner <= count ? 1 : 0) << "the winner is a player, or the computer";
    }
}

TEST(LockstepBattleTest, ADroppedPlayerIsPlayedByTheComputerFromTheSameTurnEverywhere)
{
    for (bool silently : {true, false}) {
        SCOPED_TRACE(silently ? "a lost link" : "a goodbye");
        relay::RelayOptions quick = QuickRelay();
        quick.dropAfter = std::chrono::milliseconds(100);
        RelayFixture relay(quick);
        // The others play to the end: however late a loaded machine notices the silence, the
        // battle is still on.
        std::vector<OnlineBotGame::Options> players = Bots(3, 7);
        players[2].turns = 60;
        players[2].silently = silently;
        const std::vector<OnlineBotGame::Report> reports = PlayRoom(relay.Port(), players);
        ASSERT_EQ(reports.size(), 3U);
        EXPECT_EQ(reports[2].result.kind, LockstepResult::Kind::Left);
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(reports[i].left.size(), 1U) << "player " << i + 1;
            // The guests join side by side: the leaver's group is whichever it got.
            EXPECT_EQ(reports[i].left[0].group, reports[2].group);
            EXPECT_EQ(reports[i].left[0].name, "bot3");
            EXPECT_GE(reports[i].left[0].turn, 60U);
            EXPECT_EQ(reports[i].replay.people.at(reports[2].group - 1).leftStep, reports[i].left[0].turn * 6ULL);
        }
        EXPECT_EQ(reports[0].left[0].turn, reports[1].left[0].turn);
        EXPECT_TRUE(reports[0].result.Decided()) << reports[0].result.message;
        EXPECT_EQ(reports[0].result.winner, reports[1].result.winner);
        EXPECT_EQ(reports[0].hash, reports[1].hash);
        EXPECT_EQ(reports[0].steps, reports[1].steps);
    }
}

TEST(LockstepBattleTest, ForgedOrdersChangeNothingInAnyGame)
{
    // No bots: the only orders are the forger's, so the battle must end as one without them.
    auto idle = [] {
        std::vector<OnlineBotGame::Options> players = Bots(2, 11);
        for (OnlineBotGame::Options& player : players) {
            player.bot = false;
            player.turns = 150;
        }
        return players;
    };
    std::vector<OnlineBotGame::Options> forged = idle();
    forged[0].stepped = [](LockstepBattle& battle, online::RelayClient& client) {
        if (battle.Steps() != LockstepBattle::ActiveStep + 60)
            return;
        const std::vector<Area*>& areas = GameplayManager::Instance()->Areas;
        int own = -1, others = -1;
        for (int i = 0; i < std::ssize(areas); ++i) {
            if (areas[i]->GroupID == battle.LocalGroup())
                own = i;
            else if (areas[i]->GroupID == 2)
                others = i;
        }
        battle.QueueLocalOrder(others, own); // another player's area
        battle.QueueLocalOrder(own, 9999); // an area the level does not have
        battle.QueueLocalOrder(own, own); // an area to itself
        // A good order, for a turn the relay has closed.
        client.SendOrders(*client.LastTurn() - 3,
                          {{static_cast<std::uint16_t>(own), static_cast<std::uint16_t>(others)}});
    };

    std::vector<OnlineBotGame::Report> games;
    for (const auto& room : {idle(), forged}) {
        RelayFixture relay(QuickRelay());
        for (OnlineBotGame::Report& report : PlayRoom(relay.Port(), room))
            games.push_back(std::move(report));
    }
    ASSERT_EQ(games.size(), 4U);
    for (std::size_t i = 0; i < games.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i));
        EXPECT_EQ(games[i].hash, games[0].hash);
        EXPECT_TRUE(games[i].replay.orders.empty());
        EXPECT_EQ(games[i].dropped, i < 2 ? 0 : 3);
    }
}
