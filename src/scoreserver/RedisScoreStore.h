#pragma once
#include "scoreserver/RedisConnection.h"
#include "scoreserver/ResourcePool.h"
#include "scoreserver/ScoreStore.h"

#include <string>

// The scores in Redis: a hash <prefix>player:<device> (name, score, kills) per device and two
// sorted sets <prefix>score and <prefix>kills holding the negated values, so that ascending
// order with ties by member is our rank order. Every operation is one round trip on a connection
// of a small pool; a submission and a top list are Lua scripts, atomic against every other
// server process that shares the Redis. The scripts name the player hashes themselves, so the
// keys must live on one Redis (not a cluster).
class RedisScoreStore : public ScoreStore {
public:
    static constexpr std::size_t MaxConnections = 16;

    // Connects at once; throws std::runtime_error when Redis cannot be reached.
    RedisScoreStore(std::string host, int port, std::string prefix);

    std::vector<ScoreRow> Top(Ranking ranking, int count) override;
    std::optional<ScoreRow> Find(const std::string& deviceId) override;
    int Place(const std::string& deviceId, Ranking ranking) override;
    void Submit(const ScoreRow& row) override;

private:
    // The reply of one command on a pooled connection. A connection found broken (Redis
    // restarted, or closed it when idle) is dropped and the command sent once more on a fresh
    // one: every command here may safely run twice.
    RedisConnection::Reply Command(const std::vector<std::string>& arguments);
    std::string RankingKey(Ranking ranking) const;
    std::string PlayerKey(const std::string& deviceId) const;

    std::string host;
    int port;
    std::string prefix;
    ResourcePool<RedisConnection> connections;
};
