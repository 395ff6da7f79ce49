#include "ScoreServerFixture.h"

#include "scoreserver/RedisScoreStore.h"
#include "scoreserver/SqliteScoreStore.h"

RunningScoreServer::RunningScoreServer(Backend backend, ScoreServerOptions options)
{
    if (backend == Backend::Redis) {
        redis = std::make_unique<RedisProcess>();
        store = std::make_unique<RedisScoreStore>("127.0.0.1", redis->Port(), "test:");
    } else {
        store = std::make_unique<SqliteScoreStore>(folder / "scores.sqlite");
    }
    options.host = "127.0.0.1";
    options.port = 0;
    server = std::make_unique<ScoreServer>(*store, SubmitKey(TestKey), options);
    server->Start();
    client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
}

RunningScoreServer::Answer RunningScoreServer::Get(const std::string& target)
{
    const httplib::Result result = client->Get(target.c_str());
    // A request that gets no response is reported as status 0 with the error as its body.
    if (!result)
        return {0, "no answer: " + httplib::to_string(result.error())};
    return {result->status, result->body};
}

RunningScoreServer::Answer RunningScoreServer::Submit(const std::string& device, const std::string& name,
                                                      const std::string& score, const std::string& kills)
{
    // The values enter the query as given; nothing is escaped here.
    return Get("/scripts/karvo_setvalue_update.php?key=" + std::string(TestKey) + "&deviceid=" + device +
               "&username=" + name + "&score=" + score + "&kills=" + kills);
}
