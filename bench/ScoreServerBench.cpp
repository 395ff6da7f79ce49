// Load on the score server: 64 clients at once, each with its own keep-alive connection,
// submitting and reading over loopback for a fixed number of requests, on each backend.
// Reports requests per second and the 99th percentile of the request time.
#include "engine/platform/TempFolder.h"
#include "scoreserver/RedisScoreStore.h"
#include "scoreserver/ScoreServer.h"
#include "scoreserver/SqliteScoreStore.h"
#include "support/RedisProcess.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int Clients = 64;
constexpr int RequestsPerClient = 250;
constexpr int Players = 2000;
constexpr const char* Key = "quirn";

// Every fourth request submits, the others read a top list or a place.
std::string Target(int client, int request)
{
    const std::string device = "bench-" + std::to_string((client * 7919 + request * 104729) % Players);
    switch (request % 4) {
    case 0:
        return "/scripts/karvo_setvalue_update.php?key=" + std::string(Key) + "&deviceid=" + device +
               "&username=Player&score=" + std::to_string(request * 13 % 5000) +
               "&kills=" + std::to_string(request % 300);
    case 1:
        return "/scripts/karvo_getvalues_50_score.php";
    case 2:
        return "/scripts/karvo_get_score_and_position_score.php?device=" + device;
    default:
        return "/scripts/karvo_getvalues_50_kills.php";
    }
}

void Load(benchmark::State& state, ScoreStore& store)
{
    for (int i = 0; i < Players; ++i)
        store.Submit({"bench-" + std::to_string(i), "Player", i * 37 % 5000, i % 300});
    ScoreServerOptions options;
    options.port = 0;
    options.threads = Clients;
    ScoreServer server(store, SubmitKey(Key), options);
    server.Start();

    std::vector<double> latencies;
    int failures = 0;
    for (auto _ : state) {
        std::vector<std::vector<double>> perClient(Clients);
        std::vector<int> failed(Clients, 0);
        std::vector<std::thread> threads;
        threads.reserve(Clients);
        for (int c = 0; c < Clients; ++c) {
            threads.emplace_back([&, c] {
                httplib::Client client("127.0.0.1", server.Port());
                client.set_keep_alive(true);
                for (int r = 0; r < RequestsPerClient; ++r) {
                    const auto start = std::chrono::steady_clock::now();
                    const httplib::Result result = client.Get(Target(c, r).c_str());
                    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
                    perClient[c].push_back(took.count());
                    failed[c] += !result || result->status != 200;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        for (int c = 0; c < Clients; ++c) {
            latencies.insert(latencies.end(), perClient[c].begin(), perClient[c].end());
            failures += failed[c];
        }
    }
    std::sort(latencies.begin(), latencies.end());
    const double p99 = latencies[latencies.size() * 99 / 100];
    state.counters["req_per_s"] = benchmark::Counter(double(latencies.size()), benchmark::Counter::kIsRate);
    state.counters["p99_ms"] = p99;
    state.counters["failures"] = failures;
}

void BM_ScoreServerSqlite(benchmark::State& state)
{
    const TempFolder folder("territories-bench-scores");
    SqliteScoreStore store(folder / "scores.sqlite");
    Load(state, store);
}

void BM_ScoreServerRedis(benchmark::State& state)
{
    const RedisProcess redis;
    RedisScoreStore store("127.0.0.1", redis.Port(), "bench:");
    Load(state, store);
}

}

BENCHMARK(BM_ScoreServerSqlite)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScoreServerRedis)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
