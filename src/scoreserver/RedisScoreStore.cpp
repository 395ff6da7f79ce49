#include "scoreserver/RedisScoreStore.h"

#include "scoreserver/ScoreProtocol.h"

#include <hiredis.h>

#include <charconv>
#include <memory>
#include <stdexcept>

namespace {
// KEYS: player hash, score set, kills set, board version. ARGV: device, name, score, kills, ban marker, the
// prefix of the name sets (the devices that go by a name, for the web page's search).
constexpr const char* SubmitScript = R"(
local old = redis.call('HMGET', KEYS[1], 'name', 'score', 'kills')
local name, score, kills = ARGV[2], tonumber(ARGV[3]), tonumber(ARGV[4])
if old[1] then
  if string.find(old[1], ARGV[5], 1, true) then name = old[1] end
  score = math.max(score, tonumber(old[2]))
  kills = math.max(kills, tonumber(old[3]))
end
if old[1] and old[1] ~= name then redis.call('SREM', ARGV[6] .. old[1], ARGV[1]) end
redis.call('SADD', ARGV[6] .. name, ARGV[1])
redis.call('HSET', KEYS[1], 'name', name, 'score', score, 'kills', kills)
redis.call('ZADD', KEYS[2], -score, ARGV[1])
redis.call('ZADD', KEYS[3], -kills, ARGV[1])
if redis.call('INCR', KEYS[4]) == 1 then
  local now = redis.call('TIME')
  redis.call('SET', KEYS[4], now[1] .. string.format('%06d', now[2]))
end
return 1)";
// A board that starts again (a new Redis, or its keys removed) numbers its versions from the
// time of its first submission, so that they do not repeat those of a top list kept from before.

// KEYS: ranking set, board version. ARGV: the version of the list kept (empty for none), the
// length, the pattern of the player hashes. The version, and the list unless it is the kept one's.
constexpr const char* TopScript = R"(
local version = redis.call('GET', KEYS[2])
if version and version == ARGV[1] then return {version} end
local rows = redis.call('SORT', KEYS[1], 'BY', 'nosort', 'LIMIT', 0, ARGV[2], 'GET', '#',
  'GET', ARGV[3] .. '->name', 'GET', ARGV[3] .. '->score', 'GET', ARGV[3] .. '->kills')
table.insert(rows, 1, version or false)
return rows)";

// The top lists kept, one per ranking and length; callers ask for few lengths.
constexpr std::size_t MostKeptTops = 16;

std::int32_t Integer(const redisReply& reply)
{
    std::int32_t value = 0;
    if (reply.str)
        std::from_chars(reply.str, reply.str + reply.len, value);
    return value;
}

// The row from its device and the three fields of its hash; nothing when the hash is missing.
std::optional<ScoreRow> ReadRow(const std::string& deviceId, redisReply* const* fields)
{
    if (fields[0]->type != REDIS_REPLY_STRING)
        return std::nullopt;
    return ScoreRow{deviceId, RedisConnection::Text(*fields[0]), Integer(*fields[1]), Integer(*fields[2])};
}

// The rows of a SORT's reply from the given element on: device, then the three fields of its hash.
std::vector<ScoreRow> RowsOf(const redisReply& reply, std::size_t first)
{
    std::vector<ScoreRow> rows;
    for (std::size_t i = first; i + 4 <= reply.elements; i += 4)
        if (std::optional<ScoreRow> row = ReadRow(RedisConnection::Text(*reply.element[i]), reply.element + i + 1))
            rows.push_back(std::move(*row));
    return rows;
}
}

RedisScoreStore::RedisScoreStore(std::string host, int port, std::string prefix)
    : host(std::move(host)),
      port(port),
      prefix(std::move(prefix)),
      connections(MaxConnections, [this] { return std::make_unique<RedisConnection>(this->host, this->port); })
{
    // A top list names the player hashes by a pattern in which the first '*' stands for the device.
    if (this->prefix.find('*') != std::string::npos)
        throw std::runtime_error("the Redis key prefix may not contain '*': '" + this->prefix + "'");
    connections.Take(); // fails here, not in a request, when Redis is out of reach
}

RedisConnection::Reply RedisScoreStore::Command(const std::vector<std::string>& arguments)
{
    for (int attempt = 0;; ++attempt) {
        auto connection = connections.Take();
        try {
            return connection->Command(arguments);
        } catch (const RedisConnection::Lost&) {
            connection.Drop();
            if (attempt > 0)
                throw;
        }
    }
}

std::string RedisScoreStore::RankingKey(Ranking ranking) const
{
    return prefix + (ranking == Ranking::Score ? "score" : "kills");
}

std::string RedisScoreStore::PlayerKey(const std::string& deviceId) const { return prefix + "player:" + deviceId; }

std::vector<ScoreRow> RedisScoreStore::Top(Ranking ranking, int count)
{
    if (count <= 0)
        return {}; // a stop of -1 would ask for the whole set
    // The version is read with the list, so a list kept is never older than its version: a
    // submission through any process changes the version, and the next top fetches again.
    const std::pair key{ranking, count};
    KeptTop kept;
    {
        const std::lock_guard lock(topsGuard);
        if (const auto found = tops.find(key); found != tops.end())
            kept = found->second;
    }
    const RedisConnection::Reply reply = Command({"EVAL", TopScript, "2", RankingKey(ranking), prefix + "version",
                                                  kept.version, std::to_string(count), PlayerKey("*")});
    if (reply->type != REDIS_REPLY_ARRAY || reply->elements == 0)
        throw std::runtime_error("Redis answered a top list without its version");
    if (reply->elements == 1 && kept.rows)
        return *kept.rows;
    auto rows = std::make_shared<const std::vector<ScoreRow>>(RowsOf(*reply, 1));
    // With nothing submitted yet there is no version to key a copy by.
    if (const redisReply& version = *reply->element[0]; version.type == REDIS_REPLY_STRING) {
        const std::lock_guard lock(topsGuard);
        if (tops.size() >= MostKeptTops)
            tops.clear();
        tops[key] = {RedisConnection::Text(version), rows};
    }
    return *rows;
}

std::vector<ScoreRow> RedisScoreStore::Named(const std::string& name, int count)
{
    if (count <= 0)
        return {};
    return SortedRows(prefix + "name:" + name, count);
}

std::vector<ScoreRow> RedisScoreStore::SortedRows(const std::string& key, int count)
{
    // One command: SORT BY nosort keeps a sorted set's order (a plain set's own), takes the range
    // directly, and fetches each row's fields (nil for a missing hash) by pattern.
    const std::string player = PlayerKey("*");
    const RedisConnection::Reply reply =
        Command({"SORT", key, "BY", "nosort", "LIMIT", "0", std::to_string(count), "GET", "#", "GET", player + "->name",
                 "GET", player + "->score", "GET", player + "->kills"});
    return RowsOf(*reply, 0);
}

std::optional<ScoreRow> RedisScoreStore::Find(const std::string& deviceId)
{
    const RedisConnection::Reply fields = Command({"HMGET", PlayerKey(deviceId), "name", "score", "kills"});
    if (fields->type != REDIS_REPLY_ARRAY || fields->elements != 3)
        return std::nullopt;
    return ReadRow(deviceId, fields->element);
}

int RedisScoreStore::Place(const std::string& deviceId, Ranking ranking)
{
    const RedisConnection::Reply rank = Command({"ZRANK", RankingKey(ranking), deviceId});
    return rank->type == REDIS_REPLY_INTEGER ? static_cast<int>(rank->integer) + 1 : 0;
}

void RedisScoreStore::Submit(const ScoreRow& row)
{
    Command({"EVAL", SubmitScript, "4", PlayerKey(row.deviceId), RankingKey(Ranking::Score), RankingKey(Ranking::Kills),
             prefix + "version", row.deviceId, row.userName, std::to_string(row.score), std::to_string(row.kills),
             std::string(ScoreProtocol::BanMarker), prefix + "name:"});
}
