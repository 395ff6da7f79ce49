#include "RawConnection.h"
#include "ScoreServerFixture.h"

#include "scoreserver/SqliteScoreStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string SlowTarget = "/scripts/karvo_getvalues_50_score.php";

// Connections from 127.0.0.2 that send a request head one line every `pause`, never finishing it,
// and reconnect whenever the server drops them: what it takes to hold a thread per connection.
class SlowClients {
public:
    SlowClients(int port, int count, std::chrono::milliseconds pause)
        : feeder([this, port, count, pause] { Feed(port, count, pause); })
    {
        while (connected < count && !stop)
            std::this_thread::sleep_for(1ms);
    }
    ~SlowClients()
    {
        stop = true;
        feeder.join();
    }

private:
    void Feed(int port, int count, std::chrono::milliseconds pause)
    {
        std::vector<std::unique_ptr<RawConnection>> connections(static_cast<std::size_t>(count));
        for (int line = 0; !stop; ++line) {
            for (auto& connection : connections) {
                if (connection && connection->Send("X-Slow-" + std::to_string(line) + ": 1\r\n"))
                    continue;
                connection = std::make_unique<RawConnection>("127.0.0.2", port);
                connection->Send("GET " + SlowTarget + " HTTP/1.1\r\nHost: 127.0.0.1\r\n");
            }
            connected = count;
            for (auto waited = 0ms; waited < pause && !stop; waited += 10ms)
                std::this_thread::sleep_for(10ms);
        }
    }

    std::atomic<bool> stop = false;
    std::atomic<int> connected = 0;
    std::thread feeder;
};

TEST(ScoreServerSlowClients, OthersAreAnsweredWhileSixtyFourSlowClientsHoldTheirConnections)
{
    RunningScoreServer server(Backend::Sqlite); // the shipped defaults
    const SlowClients slow(server.Server().Port(), 64, 500ms);

    httplib::Client client("127.0.0.1", server.Server().Port());
    constexpr auto GiveUp = 2s;
    client.set_connection_timeout(GiveUp);
    client.set_read_timeout(GiveUp);
    const std::string kinds[] = {
        SlowTarget,
        "/scripts/karvo_get_score_and_position_score.php?device=d1",
        "/scripts/karvo_setvalue_update.php?key=" + std::string(TestKey) + "&deviceid=d1&username=n&score=1&kills=1",
    };
    std::vector<Clock::duration> took;
    int failed = 0;
    for (const auto end = Clock::now() + 3s; Clock::now() < end && took.size() < 600;) {
        const auto start = Clock::now();
        const httplib::Result answer = client.Get(kinds[took.size() % 3].c_str());
        failed += !answer || answer->status != 200;
        took.push_back(answer ? Clock::now() - start : Clock::duration(GiveUp));
    }
    std::sort(took.begin(), took.end());
    const auto p99 = took[static_cast<std::size_t>(std::ceil(0.99 * double(took.size()))) - 1];
    std::cout << "beside 64 slow clients: " << took.size() << " requests, " << failed << " failed, p99 "
              << std::chrono::duration<double, std::milli>(p99).count() << " ms\n";
    EXPECT_EQ(failed, 0);
    EXPECT_LT(p99, 1s);
}

TEST(ScoreServerSlowClients, CutsARequestWhoseHeadOutlastsTheDeadlineHoweverSteadilyItComes)
{
    ScoreServerOptions options;
    options.requestDeadline = 1s;
    RunningScoreServer server(Backend::Sqlite, options);
    const int port = server.Server().Port();

    // Slow but in time: answered.
    RawConnection steady("127.0.0.1", port);
    for (const char* piece :
         {"GET /getvalue.php HTTP/1.1\r\n", "Host: 127.0.0.1\r\n", "Connection: close\r\n", "\r\n"}) {
        ASSERT_TRUE(steady.Send(piece));
        std::this_thread::sleep_for(100ms);
    }
    const RawConnection::Reply answer = steady.Receive(5s);
    EXPECT_TRUE(answer.text.starts_with("HTTP/1.1 200")) << answer.text;

    // A line every 200 ms never lets one read wait long, yet the head is cut at the deadline.
    RawConnection trickle("127.0.0.1", port);
    ASSERT_TRUE(trickle.Send("GET /getvalue.php HTTP/1.1\r\n"));
    const auto start = Clock::now();
    bool cut = false;
    for (int line = 0; line < 30 && !cut; ++line) {
        std::this_thread::sleep_for(200ms);
        cut = !trickle.Send("X-Line: " + std::to_string(line) + "\r\n");
    }
    EXPECT_TRUE(cut) << "still reading after 6 s";
    EXPECT_LT(Clock::now() - start, 4s);
}

TEST(ScoreServerSlowClients, RefusesConnectionsAboveTheShareOfAnAddressAndAboveTheCap)
{
    ScoreServerOptions options;
    options.connectionsPerAddress = 2;
    options.threads = 3;
    RunningScoreServer server(Backend::Sqlite, options);
    const int port = server.Server().Port();
    const std::string request = "GET /getvalue.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    const auto served = [&](RawConnection& connection) {
        connection.Send(request);
        return connection.Receive(300ms).text.starts_with("HTTP/1.1 200");
    };
    const auto refused = [&](const char* from) {
        RawConnection connection(from, port);
        const RawConnection::Reply reply = connection.Receive(2s);
        return reply.closed && reply.text.starts_with("HTTP/1.1 503");
    };

    // Two kept-alive connections from one address, answered, so both are counted.
    RawConnection first("127.0.0.2", port), second("127.0.0.2", port);
    ASSERT_TRUE(served(first));
    ASSERT_TRUE(served(second));
    EXPECT_TRUE(refused("127.0.0.2"));
    // Another address still gets in, up to the cap of the whole server.
    RawConnection third("127.0.0.3", port);
    EXPECT_TRUE(served(third));
    EXPECT_TRUE(refused("127.0.0.4"));
}

TEST(ScoreServerAddress, RefusesAPortAnotherServerListensOn)
{
    RunningScoreServer first(Backend::Sqlite);
    TempFolder folder("territories-scores-test");
    SqliteScoreStore store(folder / "scores.sqlite");
    ScoreServerOptions options;
    options.port = first.Server().Port();
    try {
        ScoreServer second(store, SubmitKey(TestKey), options);
        ADD_FAILURE() << "a second server listens on port " << options.port;
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(std::to_string(options.port) + " is in use"), std::string::npos)
            << e.what();
    }
}

}
