#include "online/LockstepBattle.h"
#include "app/OnlineBotGame.h"
#include "battle/Area.h"
#include "battle/GameplayManager.h"
#include "engine/platform/TempFolder.h"
#include "online/OnlineRoom.h"
#include "online/RelayClient.h"
#include "relay/RelayFixture.h"
#include "scenes/simulation/BattleSimulation.h"
#include "world/WorldDataLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// A relay that closes turns as fast as the games can play them. It drops a game that has not
// answered for a while: long enough for a loaded machine running sanitized builds side by side.
relay::RelayOptions QuickRelay()
{
    relay::RelayOptions options = RelayFixture::TestOptions();
    options.turnLength = std::chrono::milliseconds(2);
    options.messagesPerSecond = 100000;
    options.maxTurns = 20000;
    options.dropAfter = std::chrono::seconds(5);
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
        // A player whose side fell leaves then; the others see the battle to its end together.
        const OnlineBotGame::Report& last = *std::ranges::max_element(reports, {}, &OnlineBotGame::Report::steps);
        EXPECT_TRUE(last.result.Decided()) << count << " players: " << last.result.message;
        EXPECT_GT(last.replay.orders.size(), 0U) << "the bots gave no order";
        int winners = 0;
        for (const OnlineBotGame::Report& report : reports) {
            SCOPED_TRACE(std::to_string(count) + " players, group " + std::to_string(report.group));
            EXPECT_EQ(report.replay.people.size(), static_cast<std::size_t>(count));
            if (report.steps < last.steps) {
                EXPECT_EQ(report.result.message, "Your last area fell");
                EXPECT_NE(last.result.winner, report.group);
                continue;
            }
            EXPECT_EQ(report.result.winner, last.result.winner);
            EXPECT_EQ(report.hash, last.hash);
            EXPECT_EQ(report.dropped, last.dropped);
            EXPECT_EQ(report.replay.orders.size(), last.replay.orders.size());
            winners += report.result.kind == LockstepResult::Kind::Won;
        }
        EXPECT_EQ(winners, last.result.winner <= count ? 1 : 0) << "the winner is a player, or the computer";

        // Its replay ends where the room's battle did, on the whole board and not on the host's side.
        const TempFolder saves("territories-online-whole");
        BattleSimulation::Setup again;
        again.replay = &last.replay;
        const BattleSimulation::Outcome played = BattleSimulation(GameWorld(), saves.path()).Play(again);
        ASSERT_TRUE(played.replayed);
        EXPECT_EQ(played.replayed->steps, last.replay.steps);
        EXPECT_EQ(played.replayed->hash, last.replay.hash);
        EXPECT_EQ(played.replayed->result, last.replay.result);
    }
}

TEST(LockstepBattleTest, ADroppedPlayerIsPlayedByTheComputerFromTheSameTurnEverywhere)
{
    // A guest whose link dies, and the host (the first group, whose computer the battle makes
    // itself) saying goodbye.
    const struct {
        std::size_t leaver;
        bool silently;
    } cases[] = {{2, true}, {0, false}};
    for (const auto& [leaver, silently] : cases) {
        SCOPED_TRACE(silently ? "a guest's lost link" : "the host's goodbye");
        // A lost link is noticed after a second, some 200 turns on at this pace: well within
        // the battle.
        relay::RelayOptions options = QuickRelay();
        if (silently) {
            options.turnLength = std::chrono::milliseconds(5);
            options.dropAfter = std::chrono::seconds(1);
        }
        RelayFixture relay(options);
        std::vector<OnlineBotGame::Options> players = Bots(3, 7);
        // The others leave 100 turns after the computer took the side over, at the same step.
        for (OnlineBotGame::Options& player : players)
            player.stepped = [](LockstepBattle& battle, online::RelayClient&) {
                for (const Replay::Person& person : battle.Recording().people)
                    if (person.leftStep && battle.Steps() == *person.leftStep + 600)
                        battle.Leave();
            };
        players[leaver].turns = 60;
        players[leaver].silently = silently;
        const std::vector<OnlineBotGame::Report> reports = PlayRoom(relay.Port(), players);
        ASSERT_EQ(reports.size(), 3U);
        const OnlineBotGame::Report& gone = reports[leaver];
        EXPECT_EQ(gone.result.kind, LockstepResult::Kind::Left);
        std::vector<const OnlineBotGame::Report*> others;
        for (const OnlineBotGame::Report& report : reports)
            if (&report != &gone)
                others.push_back(&report);
        // A guest whose own side fell before the leaver went was out of the battle by then.
        std::vector<const OnlineBotGame::Report*> stayed;
        for (const OnlineBotGame::Report* other : others) {
            if (other->left.empty()) {
                EXPECT_EQ(other->result.kind, LockstepResult::Kind::Lost) << "group " << other->group;
                continue;
            }
            stayed.push_back(other);
        }
        ASSERT_FALSE(stayed.empty()) << "nobody saw the leaver go";
        for (const OnlineBotGame::Report* other : others)
            if (other->left.empty())
                EXPECT_LT(other->steps, stayed[0]->left[0].turn * 6ULL) << "group " << other->group;
        for (const OnlineBotGame::Report* other : stayed) {
            SCOPED_TRACE("group " + std::to_string(other->group));
            ASSERT_EQ(other->left.size(), 1U);
            // The guests join side by side: the leaver's group is whichever it got.
            EXPECT_EQ(other->left[0].group, gone.group);
            EXPECT_EQ(other->left[0].name, "bot" + std::to_string(leaver + 1));
            EXPECT_GE(other->left[0].turn, 60U);
            EXPECT_EQ(other->replay.people.at(gone.group - 1).leftStep, other->left[0].turn * 6ULL);
            EXPECT_EQ(other->left[0].turn, stayed[0]->left[0].turn);
            // A side may fall before its player leaves: that game ended on its own then.
            if (std::ranges::any_of(others, [](const auto* o) { return o->result.kind == LockstepResult::Kind::Lost; }))
                continue;
            EXPECT_EQ(other->result.winner, stayed[0]->result.winner);
            EXPECT_EQ(other->hash, stayed[0]->hash);
            EXPECT_EQ(other->steps, stayed[0]->steps);
        }

        // The replay plays the same battle again, the computer taking the side over as it did.
        const TempFolder saves("territories-online-replay");
        BattleSimulation::Setup again;
        again.replay = &others[1]->replay;
        const BattleSimulation::Outcome played = BattleSimulation(GameWorld(), saves.path()).Play(again);
        ASSERT_TRUE(played.replayed);
        EXPECT_EQ(played.replayed->result, others[1]->replay.result);
        EXPECT_EQ(played.replayed->steps, others[1]->replay.steps);
        EXPECT_EQ(played.replayed->hash, others[1]->replay.hash);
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
    // Turns slow enough that the forger's orders, sent for two turns ahead, are not late for
    // them on a loaded machine.
    relay::RelayOptions options = QuickRelay();
    options.turnLength = std::chrono::milliseconds(10);
    for (const auto& room : {idle(), forged}) {
        RelayFixture relay(options);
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

namespace {

// Every game of the room hands the host's areas to nobody at the same step, as a quick conquest:
// the host's side is out while every other side still stands.
void KnockTheHostOut(std::vector<OnlineBotGame::Options>& players)
{
    players[0].bot = false;
    for (OnlineBotGame::Options& player : players)
        player.stepped = [](LockstepBattle& battle, online::RelayClient&) {
            if (battle.Steps() != LockstepBattle::ActiveStep + 30)
                return;
            for (Area* area : GameplayManager::Instance()->Areas)
                if (area->GroupID == 1)
                    area->SetGroup(0);
        };
}

bool HeardLeft(const OnlineBotGame::Report& report, int group)
{
    return std::ranges::any_of(report.left, [&](const online::PlayerLeft& left) { return left.group == group; });
}

}

TEST(LockstepBattleTest, TheOthersPlayOnToTheLastSideWhenTheHostFallsFirst)
{
    RelayFixture relay(QuickRelay());
    std::vector<OnlineBotGame::Options> players = Bots(3, 40 + 3);
    KnockTheHostOut(players);
    const std::vector<OnlineBotGame::Report> reports = PlayRoom(relay.Port(), players);
    ASSERT_EQ(reports.size(), 3U);

    const OnlineBotGame::Report& host = reports[0];
    EXPECT_EQ(host.result.kind, LockstepResult::Kind::Lost) << host.result.message;
    EXPECT_EQ(host.result.message, "Your last area fell");
    EXPECT_TRUE(host.result.Decided()) << "a fall counts as a PvP loss";
    // Its replay ends where it left the room: the others' later orders are not in it.
    EXPECT_EQ(host.replay.result, "left");

    // The guests play on to the end together, but for one whose own side may fall later.
    const OnlineBotGame::Report& last = reports[1].steps >= reports[2].steps ? reports[1] : reports[2];
    EXPECT_TRUE(last.result.Decided()) << last.result.message;
    EXPECT_NE(last.result.winner, 1);
    EXPECT_GT(last.steps, host.steps + 600) << "the battle ended with the host's fall";
    int winners = 0;
    for (const OnlineBotGame::Report* other : {&reports[1], &reports[2]}) {
        SCOPED_TRACE("group " + std::to_string(other->group));
        EXPECT_FALSE(HeardLeft(*other, 1)) << "told the computer plays a side that was out";
        if (other->steps < last.steps) {
            EXPECT_EQ(other->result.message, "Your last area fell");
            EXPECT_GT(other->steps, host.steps);
            EXPECT_NE(last.result.winner, other->group);
            continue;
        }
        EXPECT_EQ(other->result.winner, last.result.winner);
        EXPECT_EQ(other->hash, last.hash);
        winners += other->result.kind == LockstepResult::Kind::Won;
    }
    EXPECT_EQ(winners, last.result.winner <= 3 ? 1 : 0);
}

TEST(LockstepBattleTest, TheGuestStillFightsWhenTheHostOfTwoFalls)
{
    RelayFixture relay(QuickRelay());
    std::vector<OnlineBotGame::Options> players = Bots(2, 11);
    KnockTheHostOut(players);
    // Ten seconds of battle after the host's fall, then the guest leaves as a player may.
    players[1].turns = (LockstepBattle::ActiveStep + 30) / 6 + 100;
    const std::vector<OnlineBotGame::Report> reports = PlayRoom(relay.Port(), players);
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].result.kind, LockstepResult::Kind::Lost) << reports[0].result.message;
    const OnlineBotGame::Report& guest = reports[1];
    // Neither lost nor beaten by a computer side while it stood: the battle was still on.
    EXPECT_EQ(guest.result.kind, LockstepResult::Kind::Left) << guest.result.message;
    EXPECT_EQ(guest.result.winner, 0);
    EXPECT_FALSE(HeardLeft(guest, 1));
}
