#pragma once
#include "scoreserver/RedisConnection.h"
#include "scoreserver/ResourcePool.h"
#include "scoreserver/ScoreStore.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

// The scores in Redis: a hash <prefix>player:<device> (name, score, kills) per device, two
// sorted sets <prefix>score and <prefix>kills holding the negated values, so that ascending
// order with ties by member is our rank order, and the board's version <prefix>version. Every
// operation is one round trip on a connection of a small pool. A submission is a Lua script,
// atomic against every other server process that shares the Redis, and it counts the version
// up. A top list is a script around one SORT that sends the list only when the version is not
// that of the list this process keeps. Both reach the player hashes by names they build
// themselves, so the keys must live on one Redis (not a cluster), and the prefix holds no '*'.
class RedisScoreStore : public ScoreStore {
public:
    static constexpr std::size_t MaxConnections = 64;

    // Connects at once; throws std::runtime_error when Redis cannot be reached or the prefix
    // holds a '*'.
    RedisScoreStore(std::string host, int port, std::string prefix);

    std::vector<ScoreRow> Top(Ranking ranking, int count) override;
    std::optional<ScoreRow> Find(const std::string& deviceId) override;
    int Place(const std::string& deviceId, Ranking ranking) override;
    void Submit(const ScoreRow& row) override;
    std::vector<ScoreRow> Named(const std::string& name, int count) override;

private:
    // The reply of one command on a pooled connection. A connection found broken (Redis
    // restarted, or closed it when idle) is dropped and the command sent once more on a fresh
    // one: every command here may safely run twice.
    RedisConnection::Reply Command(const std::vector<std::string>& arguments);
    std::string RankingKey(Ranking ranking) const;
    std::string PlayerKey(const std::string& deviceId) const;
    // The rows of the devices in a set (a ranking, or those of one name), at most count.
    std::vector<ScoreRow> SortedRows(const std::string& key, int count);

    struct KeptTop {
        std::string version;
        std::shared_ptr<const std::vector<ScoreRow>> rows; // shared: a hit copies it outside the lock
    };

    std::string host;
    int port;
    std::string prefix;
    ResourcePool<RedisConnection> connections;
    std::mutex topsGuard;
    std::map<std::pair<Ranking, int>, KeptTop> tops;
};
