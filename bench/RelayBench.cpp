// Load on the battle relay: --rooms rooms of four bot players at once on loopback, each bot
// sending an order every turn and a hash every 5 s, for --seconds once every room has started.
// The bots run on --threads threads of their own, a slice of the rooms each. Prints how late each
// turn reaches its players against the relay's 100 ms pace (p50, p99, worst; each player's turns
// against the first one it received) and the relay thread's CPU per room.
#include "relay/RelayServer.h"
#include "relay/WireReader.h"
#include "relay/WireWriter.h"

#include <enet/enet.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace relay;
using Clock = std::chrono::steady_clock;

constexpr const char* Usage = R"(usage: RelayBench [--rooms N] [--seconds S] [--threads N]

  --rooms N      rooms of four players at once (default 200)
  --seconds S    length of the battles measured (default 20)
  --threads N    threads the bot players run on (default 4)
)";

// Holds raw ENet pointers without a destructor, so the vector may move bots as it grows; PlayRooms
// destroys each host at its end. inbox and arrived run in parallel: entry i of one belongs to
// entry i of the other, so both must be trimmed together.
struct Bot {
    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
    int group = 0;
    // The first turn received and when: the pace the later ones are held to.
    std::int64_t firstTurn = -1;
    Clock::time_point firstAt;
    std::vector<std::vector<std::uint8_t>> inbox;
    std::vector<Clock::time_point> arrived; // when each message of the inbox came
};

// ENet copies the bytes into its packet, so a temporary writer is fine. The packet is only queued
// here and leaves when the bot's host is next serviced, in practice at the next Pump.
void Send(Bot& bot, const WireWriter& message)
{
    enet_peer_send(bot.peer, 0,
                   enet_packet_create(message.Data().data(), message.Data().size(), ENET_PACKET_FLAG_RELIABLE));
}

// Drains what every host has waiting without blocking (timeout 0). This also keeps the connections
// alive and flushes queued sends, so it has to run often for the whole slice.
void Pump(std::vector<Bot>& bots)
{
    for (Bot& bot : bots) {
        ENetEvent event;
        while (enet_host_service(bot.host, &event, 0) > 0)
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                bot.inbox.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
                // Stamped on receipt, not when the turn is handled: turns that pile up while later
                // rooms are being set up keep their true arrival times.
                bot.arrived.push_back(Clock::now());
                enet_packet_destroy(event.packet);
            }
    }
}

// Pumps until the bot has a message of that type, which it returns; the others are dropped.
std::vector<std::uint8_t> Await(std::vector<Bot>& bots, Bot& bot, RelayMessage type)
{
    // There is no timeout: a message that does not come blocks this thread. All bots of the slice
    // are pumped meanwhile, so rooms already playing stay connected.
    while (true) {
        for (auto it = bot.inbox.begin(); it != bot.inbox.end(); ++it)
            if (!it->empty() && (*it)[0] == static_cast<std::uint8_t>(type)) {
                std::vector<std::uint8_t> message = std::move(*it);
                // arrived goes first, because its length is computed from the iterator that
                // erasing from inbox invalidates. A match at index 2 removes three entries from
                // each.
                bot.arrived.erase(bot.arrived.begin(), bot.arrived.begin() + (it - bot.inbox.begin()) + 1);
                bot.inbox.erase(bot.inbox.begin(), it + 1);
                return message;
            }
        Pump(bots);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Bot Connect(int port)
{
    Bot bot;
    // One host per bot, with one outgoing peer, one channel and no bandwidth limit, so each bot
    // has its own socket and looks like a separate client to the relay.
    bot.host = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress to{};
    enet_address_set_host_ip(&to, "127.0.0.1");
    to.port = static_cast<enet_uint16>(port);
    bot.peer = enet_host_connect(bot.host, &to, 1, 0);
    ENetEvent event;
    // Waits up to five seconds for the handshake; a timeout or any other event counts as a
    // failure.
    if (enet_host_service(bot.host, &event, 5000) <= 0 || event.type != ENET_EVENT_TYPE_CONNECT)
        throw std::runtime_error("a bot could not connect");
    return bot;
}

// Sets up rooms of four in the bots' lobby, starts them, then plays until stop; the lateness of
// every turn received goes into late (milliseconds).
void PlayRooms(int port, int rooms, std::atomic<int>& startedRooms, std::atomic<bool>& stop,
               std::atomic<bool>& measuring, std::vector<double>& late)
{
    std::vector<Bot> bots;
    for (int r = 0; r < rooms; ++r) {
        std::string code;
        for (int p = 0; p < 4; ++p) {
            bots.push_back(Connect(port));
            // Valid until the next push_back, which may reallocate the vector.
            Bot& bot = bots.back();
            WireWriter join;
            if (p == 0)
                join.U8(static_cast<std::uint8_t>(ClientMessage::Create)).U8(ProtocolVersion);
            else
                join.U8(static_cast<std::uint8_t>(ClientMessage::Join)).U8(ProtocolVersion).Bytes(code);
            Send(bot, join.String("bot" + std::to_string(p + 1)));
            // The first bot creates the room, and the others need its code, so each reply is
            // awaited before the next bot connects. The code follows the type byte, and the group
            // byte follows the code.
            const std::vector<std::uint8_t> joined = Await(bots, bot, RelayMessage::Joined);
            code.assign(joined.begin() + 1, joined.begin() + 1 + RoomCodeLength);
            bot.group = joined[1 + RoomCodeLength];
            Send(bot, WireWriter().U8(static_cast<std::uint8_t>(ClientMessage::Ready)).U8(p).U8(1));
        }
        // Taken after the room's four bots are in the vector, so no later push_back of this room
        // can leave it dangling.
        Bot& host = bots[bots.size() - 4];
        // The lobby shows all four ready at the host's fourth Lobby after its last player joined.
        for (int ready = 0; ready < 4;) {
            const std::vector<std::uint8_t> lobby = Await(bots, host, RelayMessage::Lobby);
            WireReader in(lobby.data(), lobby.size());
            in.U8();
            const int count = in.U8();
            ready = 0;
            for (int i = 0; i < count; ++i) {
                // The fields are read in wire order to reach the ready flag; the comma operator
                // guarantees that order. The flags are summed afresh for each Lobby, and four ends
                // the wait.
                in.U8(), in.String(), in.U8();
                ready += in.U8();
                in.U8();
            }
        }
        WireWriter start;
        start.U8(static_cast<std::uint8_t>(ClientMessage::Start)).String("Islands").U64(r).U8(4);
        for (int p = 0; p < 4; ++p)
            start.Blob("hero stats");
        Send(host, start);
        for (std::size_t b = bots.size() - 4; b < bots.size(); ++b)
            Await(bots, bots[b], RelayMessage::Started);
        // Counted across all player threads; main starts measuring when it equals the number of
        // rooms.
        ++startedRooms;
    }

    while (!stop) {
        Pump(bots);
        for (Bot& bot : bots) {
            for (std::size_t m = 0; m < bot.inbox.size(); ++m) {
                const std::vector<std::uint8_t>& message = bot.inbox[m];
                const Clock::time_point now = bot.arrived[m];
                if (message.empty() || message[0] != static_cast<std::uint8_t>(RelayMessage::Turn))
                    continue;
                WireReader in(message.data(), message.size());
                in.U8();
                const std::uint32_t turn = in.U32();
                if (bot.firstTurn < 0) {
                    bot.firstTurn = turn;
                    bot.firstAt = now;
                }
                // With a first turn of 3 received at 0 ms, turn 8 is due at 500 ms; arriving at
                // 512 ms it is 12 ms late. The value is negative when the first turn itself came
                // late.
                const auto due = bot.firstAt + std::chrono::milliseconds(TurnMilliseconds) * (turn - bot.firstTurn);
                // Turns before and after the measured span still set the pace and get orders, but
                // leave no sample.
                if (measuring)
                    late.push_back(std::chrono::duration<double, std::milli>(now - due).count());
                // The order names a turn two ahead of the one just received.
                Send(bot, WireWriter()
                              .U8(static_cast<std::uint8_t>(ClientMessage::Orders))
                              .U32(turn + 2)
                              .U8(static_cast<std::uint8_t>(bot.group))
                              .U8(1)
                              .U16(turn % 20)
                              .U16(bot.group));
                if (turn % 50 == 0)
                    Send(bot, WireWriter().U8(static_cast<std::uint8_t>(ClientMessage::Hash)).U32(turn).U64(turn));
            }
            bot.inbox.clear();
            bot.arrived.clear();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (Bot& bot : bots) {
        // Notifies the relay without waiting for a reply. It must precede the destroy, which frees
        // the peer along with its host.
        enet_peer_disconnect_now(bot.peer, 0);
        enet_host_destroy(bot.host);
    }
}

// Takes the value at the rank rounded down, without interpolation: of 101 values, p = 0.99 gives
// index 99. nth_element reorders the vector, which does not affect later calls; an empty one gives
// 0.
double Percentile(std::vector<double>& values, double p)
{
    if (values.empty())
        return 0;
    const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

double ThreadCpuSeconds(clockid_t clock)
{
    timespec spent{};
    clock_gettime(clock, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

}

int main(int argc, char** argv)
{
    int rooms = 200, seconds = 20, threads = 4;
    // Options come in pairs, so a trailing option without its value is not read here; argc is then
    // even, and the check below prints the usage.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::stoi(argv[i + 1]);
        if (option == "--rooms")
            rooms = value;
        else if (option == "--seconds")
            seconds = value;
        else if (option == "--threads")
            threads = value;
        else {
            std::cerr << Usage;
            return 2;
        }
    }
    if (argc % 2 == 0 || rooms < 1 || seconds < 1 || threads < 1) {
        std::cerr << Usage;
        return 2;
    }

    RelayOptions options;
    // Port 0 lets the system pick a free one, which server.Port() hands to the bots.
    options.port = 0;
    options.maxPeers = 4095;
    options.maxRooms = rooms;
    // Every bot comes from 127.0.0.1: the per-address limits would stop all but a few.
    options.perAddress = 4095;
    // Every bot joins once during setup: 200 rooms make 800 joins.
    options.joinBurst = 4 * rooms;
    RelayServer server(options);
    std::thread serving([&] { server.Run(); });
    clockid_t relayClock{};
    // The clock belongs to the serving thread and must be read while that thread still exists,
    // hence before the join below.
    pthread_getcpuclockid(serving.native_handle(), &relayClock);

    std::atomic<int> startedRooms{0};
    std::atomic<bool> stop{false}, measuring{false};
    // One vector per thread, sized up front so the references stay valid. Each thread writes only
    // its own, and main reads them after joining, so no lock is needed.
    std::vector<std::vector<double>> late(static_cast<std::size_t>(threads));
    std::vector<std::thread> players;
    // The remainder is spread over the first threads: 10 rooms on 4 threads give 3, 3, 2 and 2.
    for (int t = 0; t < threads; ++t)
        players.emplace_back(PlayRooms, server.Port(), rooms / threads + (t < rooms % threads ? 1 : 0),
                             std::ref(startedRooms), std::ref(stop), std::ref(measuring),
                             std::ref(late[static_cast<std::size_t>(t)]));
    while (startedRooms < rooms)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    const double cpuBefore = ThreadCpuSeconds(relayClock);
    const Clock::time_point wallBefore = Clock::now();
    measuring = true;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    measuring = false;
    const double cpu = ThreadCpuSeconds(relayClock) - cpuBefore;
    const double wall = std::chrono::duration<double>(Clock::now() - wallBefore).count();
    stop = true;
    // The bots leave while the relay is still running; it is stopped afterwards.
    for (std::thread& player : players)
        player.join();
    server.Stop();
    serving.join();

    std::vector<double> all;
    for (const std::vector<double>& each : late)
        all.insert(all.end(), each.begin(), each.end());
    const double worst = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    std::printf("relay: %d rooms of 4 for %.1f s, %zu turns received\n", rooms, wall, all.size());
    std::printf("turn lateness (ms): p50 %.2f  p99 %.2f  worst %.2f\n", Percentile(all, 0.5), Percentile(all, 0.99),
                worst);
    // For example, 2 s of CPU over 20 s with 200 rooms is 10 % of a core and 500 us per room per
    // second.
    std::printf("relay CPU: %.1f %% of a core, %.1f us per room per second\n", 100 * cpu / wall,
                1e6 * cpu / wall / rooms);
    return 0;
}
