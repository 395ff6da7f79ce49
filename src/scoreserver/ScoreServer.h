#pragma once
#include "scoreserver/ScoreServerOptions.h"
#include "scoreserver/SubmitKey.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

class ScoreStore;

// The score server: the scripts of the leaderboard and the video-confirmation switch over
// HTTP(S) on cpp-httplib, answering from a ScoreStore. The port is bound on construction.
class ScoreServer {
public:
    static constexpr std::size_t MaxTargetLength = 2048; // path and query of one request

    // Throws std::runtime_error when the address may not or cannot be served (plain HTTP on a
    // non-loopback address, an unreadable certificate or key, a port in use).
    ScoreServer(ScoreStore& store, SubmitKey key, ScoreServerOptions options);
    ~ScoreServer(); // stops and waits for the requests under way
    ScoreServer(const ScoreServer&) = delete;
    ScoreServer& operator=(const ScoreServer&) = delete;

    int Port() const { return port; }
    // "http://127.0.0.1:8080" or "https://...": the address the game's ScoreServerHost takes.
    std::string Url() const;

    void Run(); // serves on this thread until Stop
    void Start(); // serves on a thread of its own
    void Stop();

private:
    class Routes;
    ScoreServerOptions options;
    std::unique_ptr<Routes> routes;
    int port = 0;
    std::atomic<bool> finished = false;
    std::thread background;
};
