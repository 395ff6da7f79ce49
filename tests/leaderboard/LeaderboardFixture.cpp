/*
 * Runs a real ScoreServer beside a game world, so the client's requests cross a true HTTP
 * connection. The constructor starts the server; StartGame then builds the world, replacing an
 * earlier one. Both stepping methods sleep between frames to give the HTTP thread real time.
 */
#include "LeaderboardFixture.h"

#include "common/GameSettings.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceId.h"
#include "engine/window/PlatformServices.h"

#include <chrono>
#include <thread>

LeaderboardFixture::LeaderboardFixture()
{
    ScoreServerOptions options;
    // Port 0 lets the system pick a free port, which Url() then reports.
    options.port = 0;
    server = std::make_unique<ScoreServer>(store, SubmitKey(Key), options);
    server->Start();
}

LeaderboardFixture::~LeaderboardFixture()
{
    world.reset();
    server.reset();
}

void LeaderboardFixture::StartGame(const std::function<void(Settings&)>& adjust)
{
    Settings settings = GameSettings::Make();
    settings.Set(GameSettings::ScoreServerHost, server->Url());
    settings.Set(GameSettings::ScoreSubmitKey, Key);
    // Runs last, so a test can replace the host or key set above.
    if (adjust)
        adjust(settings);
    world.reset();
    world = std::make_unique<World>(1);
    world->log.SetEcho(false);
    PlatformServices::Install(*world, folder.path(), settings);
    leaderboard = world->CreateGameObject("Leaderboard")->AddComponent<Leaderboard>();
    caller = world->CreateGameObject("Caller")->AddComponent<RoutineCaller>();
    RunFrames(1);
}

bool LeaderboardFixture::RunUntil(const std::function<bool()>& done)
{
    for (int frame = 0; frame < 1500; ++frame) {
        if (done())
            return true;
        world->Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The last step may have met the condition, so it is asked once more.
    return done();
}

void LeaderboardFixture::RunFrames(int frames)
{
    for (int frame = 0; frame < frames; ++frame) {
        world->Step(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

const std::string& LeaderboardFixture::ThisDevice() const { return world->Service<DeviceId>()->Value(); }
