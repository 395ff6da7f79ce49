#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Says its name into the shared list when it goes.
template <int N>
struct Named {
    Named(std::vector<std::string>& gone, std::string name) : gone(gone), name(std::move(name)) { }
    ~Named() { gone.push_back(name); }
    std::vector<std::string>& gone;
    std::string name;
};

TEST(WorldServicesTest, ServicesGoInTheReverseOrderTheyWereSetAndAReplacedOneAtOnce)
{
    // Declared outside the world's scope because the services' destructors still write to it while
    // the world is torn down.
    std::vector<std::string> gone;
    {
        World world;
        world.SetService(std::make_unique<Named<0>>(gone, "server"));
        world.SetService(std::make_unique<Named<1>>(gone, "client"));
        // The number makes a distinct type, so both Named<2> objects compete for one place.
        world.SetService(std::make_unique<Named<2>>(gone, "old settings"));
        world.SetService(std::make_unique<Named<2>>(gone, "settings"));
        EXPECT_EQ(gone, std::vector<std::string>{"old settings"});
        EXPECT_EQ(world.Service<Named<1>>()->name, "client");
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"old settings", "settings", "client", "server"}));
}

// Frame systems of two kinds, one derived from the other, as the engine's own are.
struct BaseSystem : FrameSystem { };
struct DerivedSystem : BaseSystem { };

TEST(WorldServicesTest, ASystemIsFoundOnceAddedAndTheFirstOfItsTypeWins)
{
    // Twice over, so that a second world does not get the first one's answers.
    for (int run = 0; run < 2; ++run) {
        World world;
        EXPECT_EQ(world.System<BaseSystem>(), nullptr);
        EXPECT_EQ(world.System<DerivedSystem>(), nullptr);
        auto derived = std::make_unique<DerivedSystem>();
        DerivedSystem* first = derived.get();
        world.AddSystem(std::move(derived));
        EXPECT_EQ(world.System<BaseSystem>(), first) << "run " << run;
        EXPECT_EQ(world.System<DerivedSystem>(), first) << "run " << run;
        world.AddSystem(std::make_unique<BaseSystem>());
        EXPECT_EQ(world.System<BaseSystem>(), first) << "run " << run;
    }
}

}
