#pragma once
#include "scoreserver/ScoreStore.h"

#include <memory>
#include <mutex>
#include <string>

struct redisContext;
struct redisReply;

// The scores in Redis: a hash <prefix>player:<device> (name, score, kills) per device and two
// sorted sets <prefix>score and <prefix>kills holding the negated values, so that ascending
// order with ties by member is our rank order. A submission is one Lua script, atomic against
// every other server process that shares the Redis.
class RedisScoreStore : public ScoreStore {
public:
    // Connects at once; throws std::runtime_error when Redis cannot be reached.
    RedisScoreStore(std::string host, int port, std::string prefix);
    ~RedisScoreStore() override;

    std::vector<ScoreRow> Top(Ranking ranking, int count) override;
    std::optional<ScoreRow> Find(const std::string& deviceId) override;
    int Place(const std::string& deviceId, Ranking ranking) override;
    void Submit(const ScoreRow& row) override;

private:
    struct ReplyDeleter {
        void operator()(redisReply* reply) const;
    };
    using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

    void Connect();
    // One command, each argument sent as it is (never spliced into a command text).
    Reply Command(const std::vector<std::string>& arguments);
    void Append(const std::vector<std::string>& arguments);
    Reply Receive();
    std::optional<ScoreRow> ReadRow(const std::string& deviceId, const redisReply& fields) const;
    std::string RankingKey(Ranking ranking) const;
    std::string PlayerKey(const std::string& deviceId) const;

    std::string host;
    int port;
    std::string prefix;
    std::mutex mutex;
    redisContext* context = nullptr;
};
