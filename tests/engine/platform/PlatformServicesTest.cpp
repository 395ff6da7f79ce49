/*
 * Installs the platform services into a world and checks them from outside, through the world's
 * lookups and its log. The first test also fetches a page from the loopback server, stepping the
 * world until the callback has run. The second makes the installation fail and expects no trace of
 * it in the world.
 */
#include "engine/window/PlatformServices.h"

#include "engine/platform/DeviceId.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlOpener.h"

#include "LoopbackHttpServer.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(PlatformServicesTest, FitsAWorldWhoseFramesDeliverHttpAnswers)
{
    TempFolder folder;
    LoopbackHttpServer server;
    server.Reply("/value", 200, "value=1");
    World world;
    Settings settings({{"Secret", Settings::Kind::Text, true, 0, 0, "quirn"}});
    settings.Set(Settings::Offline, "true");
    PlatformServices::Install(world, folder.path(), settings);

    ASSERT_NE(world.Service<KeyValueStore>(), nullptr);
    EXPECT_EQ(world.Service<KeyValueStore>()->path(), folder / "prefs.sqlite");
    // Loading again from the same folder must give the same id, which shows that it was stored
    // there.
    EXPECT_EQ(world.Service<DeviceId>()->Value(), DeviceId::LoadOrCreate(folder.path()).Value());
    EXPECT_FALSE(world.Service<Reachability>()->IsReachable());
    EXPECT_TRUE(world.Service<Settings>()->Flag(Settings::Offline));
    EXPECT_NE(world.Service<UrlOpener>(), nullptr);
    EXPECT_NE(world.System<MainThreadDispatcher>(), nullptr);
    EXPECT_TRUE(world.log.Contains("[Settings] Secret = *** (default)"));
    // The default of the secret setting must not reach the log, only its mask.
    EXPECT_FALSE(world.log.Contains("quirn"));

    std::string body;
    world.Service<HttpClient>()->Get(server.Url("/value"), [&](const HttpResponse& r) { body = r.body; });
    // The answer arrives while the world steps, so the loop alternates steps and 5 ms sleeps,
    // giving up after 2000 rounds, at least 10 seconds.
    for (int i = 0; i < 2000 && body.empty(); ++i) {
        world.Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(body, "value=1");
}

TEST(PlatformServicesTest, AFolderWithoutRoomForTheStoreLeavesTheWorldAlone)
{
    TempFolder folder;
    World world;
    EXPECT_THROW(PlatformServices::Install(world, folder / "missing", Settings()), std::runtime_error);
    EXPECT_EQ(world.Service<KeyValueStore>(), nullptr);
    EXPECT_EQ(world.System<MainThreadDispatcher>(), nullptr);
}
}
