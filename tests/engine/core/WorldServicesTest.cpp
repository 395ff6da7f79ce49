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
    std::vector<std::string> gone;
    {
        World world;
        world.SetService(std::make_unique<Named<0>>(gone, "server"));
        world.SetService(std::make_unique<Named<1>>(gone, "client"));
        world.SetService(std::make_unique<Named<2>>(gone, "old settings"));
        world.SetService(std::make_unique<Named<2>>(gone, "settings"));
        EXPECT_EQ(gone, std::vector<std::string>{"old settings"});
        EXPECT_EQ(world.Service<Named<1>>()->name, "client");
    }
    EXPECT_EQ(gone, (std::vector<std::string>{"old settings", "settings", "client", "server"}));
}

}
