#include "app/EmbeddedRelay.h"
#include "engine/core/Logger.h"
#include "online/RelayClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Two games of one machine: the first to play with friends serves the relay, the second plays
// through it, and takes over serving once the first has quit.
TEST(EmbeddedRelayTest, TheSecondGameOfAMachinePlaysThroughTheFirstsRelayAndServesOnceItIsGone)
{
    Logger log;
    auto first = std::make_unique<EmbeddedRelay>("127.0.0.1:0", log);
    EXPECT_FALSE(first->Serving()) << "no port is opened before the player asks for the relay";
    std::string error;
    const std::string address = first->Get(error);
    ASSERT_TRUE(first->Serving()) << error;
    ASSERT_TRUE(address.starts_with("127.0.0.1:")) << address;
    EXPECT_NE(address, "127.0.0.1:0");
    EXPECT_EQ(first->Get(error), address) << "asked again, the same relay";
    {
        // A real relay: a game makes a room on it.
        auto client = online::RelayClient::Connect(address, error);
        ASSERT_TRUE(client) << error;
        client->CreateRoom("Ana");
        for (int i = 0; i < 2000 && client->RoomCode().empty(); ++i) {
            client->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(client->RoomCode().size(), 6u);
    }

    EmbeddedRelay second(address, log);
    EXPECT_EQ(second.Get(error), address);
    EXPECT_FALSE(second.Serving());
    EXPECT_EQ(second.Get(error), address);
    EXPECT_EQ(log.CountContaining("playing through it"), 1u) << "said once, not at every try";

    first.reset();
    EXPECT_EQ(second.Get(error), address);
    EXPECT_TRUE(second.Serving()) << "the address is free again";
}

TEST(EmbeddedRelayTest, AnAddressWithoutAPortIsRefused)
{
    Logger log;
    for (const char* bad : {"127.0.0.1", "127.0.0.1:", ":7350", "127.0.0.1:70000", "127.0.0.1:73x0"})
        EXPECT_THROW(EmbeddedRelay(bad, log), std::invalid_argument) << bad;
}

}
