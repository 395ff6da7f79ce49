/*
 * Opens one hiredis connection and runs commands on it, turning failures into two kinds of
 * exception: Lost when the connection itself is finished, a plain runtime_error when Redis
 * answered with an error. The context's error flag stays set after a failure, so later commands
 * throw at once.
 */
#include "scoreserver/RedisConnection.h"

#include <hiredis.h>

void RedisConnection::ReplyDeleter::operator()(redisReply* reply) const { freeReplyObject(reply); }

RedisConnection::RedisConnection(const std::string& host, int port)
{
    const timeval timeout{5, 0};
    context = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (!context || context->err) {
        const std::string why = context ? context->errstr : "out of memory";
        // The reason is copied out first because errstr lives inside the context. A throwing
        // constructor runs no destructor, so the context is freed here.
        redisFree(context);
        throw Lost("cannot reach Redis at " + host + ":" + std::to_string(port) + ": " + why);
    }
    redisSetTimeout(context, timeout);
}

RedisConnection::~RedisConnection() { redisFree(context); }

std::string RedisConnection::Text(const redisReply& reply)
{
    // A reply without text, such as nil, has a null str and gives an empty string.
    return std::string(reply.str ? reply.str : "", reply.len);
}

RedisConnection::Reply RedisConnection::Command(const std::vector<std::string>& arguments)
{
    // After a failure, replies still owed would answer later commands: the connection is done for.
    if (context->err)
        throw Lost(std::string("Redis: ") + context->errstr);
    std::vector<const char*> pointers;
    std::vector<std::size_t> lengths;
    for (const std::string& argument : arguments) {
        pointers.push_back(argument.data());
        lengths.push_back(argument.size());
    }
    Reply reply(static_cast<redisReply*>(
        redisCommandArgv(context, static_cast<int>(arguments.size()), pointers.data(), lengths.data())));
    if (!reply)
        throw Lost(std::string("Redis: ") + (context->err ? context->errstr : "no reply"));
    if (reply->type == REDIS_REPLY_ERROR)
        throw std::runtime_error("Redis: " + Text(*reply));
    return reply;
}
