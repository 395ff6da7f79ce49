#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct redisContext;
struct redisReply;

// One connection to Redis, each command sent with its arguments as they are (never spliced into
// a command text).
class RedisConnection {
public:
    // The connection broke (or never came up) and must not be used again; what was sent may or
    // may not have run.
    struct Lost : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    struct ReplyDeleter {
        void operator()(redisReply* reply) const;
    };
    using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

    // Throws Lost when Redis cannot be reached within the time-out.
    RedisConnection(const std::string& host, int port);
    ~RedisConnection();
    RedisConnection(const RedisConnection&) = delete;
    RedisConnection& operator=(const RedisConnection&) = delete;

    // The reply; an error reply throws std::runtime_error and leaves the connection usable.
    Reply Command(const std::vector<std::string>& arguments);

    static std::string Text(const redisReply& reply);

private:
    redisContext* context = nullptr;
};
