#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace relay {

// Room codes are guessed by trying them: each address may make a few join or create attempts at
// once, then one per interval. Addresses whose allowance is whole again are forgotten, and the
// table is bounded: when it is full, unknown addresses wait until it has room.
class JoinLimiter {
public:
    using Clock = std::chrono::steady_clock;

    JoinLimiter(int burst, Clock::duration interval, std::size_t maxAddresses = 65536);

    // Whether the address may try now; an allowed attempt is counted.
    bool Allow(std::uint32_t address, Clock::time_point now);

private:
    struct Allowance {
        double tokens;
        Clock::time_point at;
    };
    double Refilled(const Allowance& allowance, Clock::time_point now) const;
    void Forget(Clock::time_point now);

    int burst;
    Clock::duration interval;
    std::size_t maxAddresses;
    std::unordered_map<std::uint32_t, Allowance> addresses;
};

}
