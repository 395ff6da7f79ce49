#include "scoreserver/RedisScoreStore.h"

#include "scoreserver/ScoreProtocol.h"

#include <hiredis.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace {
// KEYS: player hash, score set, kills set. ARGV: device, name, score, kills, ban marker.
constexpr const char* SubmitScript = R"(
local old = redis.call('HMGET', KEYS[1], 'name', 'score', 'kills')
local name, score, kills = ARGV[2], tonumber(ARGV[3]), tonumber(ARGV[4])
if old[1] then
  if string.find(old[1], ARGV[5], 1, true) then name = old[1] end
  score = math.max(score, tonumber(old[2]))
  kills = math.max(kills, tonumber(old[3]))
end
redis.call('HSET', KEYS[1], 'name', name, 'score', score, 'kills', kills)
redis.call('ZADD', KEYS[2], -score, ARGV[1])
redis.call('ZADD', KEYS[3], -kills, ARGV[1])
return 1)";

std::string Text(const redisReply& reply) { return std::string(reply.str ? reply.str : "", reply.len); }

std::int32_t Integer(const redisReply& reply)
{
    std::int32_t value = 0;
    if (reply.str)
        std::from_chars(reply.str, reply.str + reply.len, value);
    return value;
}
}

void RedisScoreStore::ReplyDeleter::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisScoreStore::RedisScoreStore(std::string host, int port, std::string prefix)
    : host(std::move(host)), port(port), prefix(std::move(prefix))
{
    Connect();
}

RedisScoreStore::~RedisScoreStore() { redisFree(context); }

void RedisScoreStore::Connect()
{
    redisFree(context);
    const timeval timeout{5, 0};
    context = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (!context || context->err) {
        const std::string why = context ? context->errstr : "out of memory";
        redisFree(context);
        context = nullptr;
        throw std::runtime_error("cannot reach Redis at " + host + ":" + std::to_string(port) + ": " + why);
    }
    redisSetTimeout(context, timeout);
}

void RedisScoreStore::Append(const std::vector<std::string>& arguments)
{
    // A connection lost earlier is made again on the next request.
    if (!context || context->err)
        Connect();
    std::vector<const char*> pointers;
    std::vector<std::size_t> lengths;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    if (redisAppendCommandArgv(context, static_cast<int>(arguments.size()), pointers.data(), lengths.data()) !=
        REDIS_OK)
        throw std::runtime_error(std::string("Redis: ") + context->errstr);
}

RedisScoreStore::Reply RedisScoreStore::Receive()
{
    void* raw = nullptr;
    const bool received = redisGetReply(context, &raw) == REDIS_OK && raw;
    Reply reply(static_cast<redisReply*>(raw));
    if (received && reply->type != REDIS_REPLY_ERROR)
        return reply;
    const std::string why = received ? Text(*reply) : context->err ? context->errstr : "no reply";
    // Replies still owed to a pipeline would answer the next command: start afresh.
    redisFree(context);
    context = nullptr;
    throw std::runtime_error("Redis: " + why);
}

RedisScoreStore::Reply RedisScoreStore::Command(const std::vector<std::string>& arguments)
{
    Append(arguments);
    return Receive();
}

std::string RedisScoreStore::RankingKey(Ranking ranking) const
{
    return prefix + (ranking == Ranking::Score ? "score" : "kills");
}

std::string RedisScoreStore::PlayerKey(const std::string& deviceId) const { return prefix + "player:" + deviceId; }

std::optional<ScoreRow> RedisScoreStore::ReadRow(const std::string& deviceId, const redisReply& fields) const
{
    if (fields.type != REDIS_REPLY_ARRAY || fields.elements != 3 || fields.element[0]->type != REDIS_REPLY_STRING)
        return std::nullopt;
    return ScoreRow{deviceId, Text(*fields.element[0]), Integer(*fields.element[1]), Integer(*fields.element[2])};
}

std::vector<ScoreRow> RedisScoreStore::Top(Ranking ranking, int count)
{
    std::lock_guard lock(mutex);
    const Reply members = Command({"ZRANGE", RankingKey(ranking), "0", std::to_string(count - 1)});
    // The rows come in one round trip.
    for (std::size_t i = 0; i < members->elements; ++i)
        Append({"HMGET", PlayerKey(Text(*members->element[i])), "name", "score", "kills"});
    std::vector<ScoreRow> rows;
    for (std::size_t i = 0; i < members->elements; ++i) {
        const Reply fields = Receive();
        if (std::optional<ScoreRow> row = ReadRow(Text(*members->element[i]), *fields))
            rows.push_back(std::move(*row));
    }
    return rows;
}

std::optional<ScoreRow> RedisScoreStore::Find(const std::string& deviceId)
{
    std::lock_guard lock(mutex);
    return ReadRow(deviceId, *Command({"HMGET", PlayerKey(deviceId), "name", "score", "kills"}));
}

int RedisScoreStore::Place(const std::string& deviceId, Ranking ranking)
{
    std::lock_guard lock(mutex);
    const Reply rank = Command({"ZRANK", RankingKey(ranking), deviceId});
    return rank->type == REDIS_REPLY_INTEGER ? static_cast<int>(rank->integer) + 1 : 0;
}

void RedisScoreStore::Submit(const ScoreRow& row)
{
    std::lock_guard lock(mutex);
    Command({"EVAL", SubmitScript, "3", PlayerKey(row.deviceId), RankingKey(Ranking::Score), RankingKey(Ranking::Kills),
             row.deviceId, row.userName, std::to_string(row.score), std::to_string(row.kills),
             std::string(ScoreProtocol::BanMarker)});
}
