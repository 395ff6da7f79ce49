#pragma once
#include "scoreserver/ScoreServer.h"
#include "scoreserver/ScoreStore.h"

#include "engine/platform/TempFolder.h"
#include "support/RedisProcess.h"

#include <httplib.h>

#include <memory>
#include <string>

enum class Backend { Sqlite, Redis };

// A score server on 127.0.0.1 over a fresh store of the given backend, and a client for it.
class RunningScoreServer {
public:
    explicit RunningScoreServer(Backend backend, ScoreServerOptions options = {});

    struct Answer {
        int status = 0;
        std::string body;
        bool operator==(const Answer&) const = default;
    };
    // GET of a path with its query already encoded.
    Answer Get(const std::string& target);
    // A submission with the right key; the values go in as they are (encode them yourself).
    Answer Submit(const std::string& device, const std::string& name, const std::string& score,
                  const std::string& kills);

    ScoreStore& Store() { return *store; }
    ScoreServer& Server() { return *server; }

private:
    TempFolder folder{"territories-scores-test"};
    std::unique_ptr<RedisProcess> redis;
    std::unique_ptr<ScoreStore> store;
    std::unique_ptr<ScoreServer> server;
    std::unique_ptr<httplib::Client> client;
};

inline constexpr const char* TestKey = "quirn";
