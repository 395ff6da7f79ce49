/*
 * Limits attempts per address with a token bucket that is topped up lazily: no timer runs, and
 * Allow works out the refill from the time since the address was last seen.
 */
#include "relay/JoinLimiter.h"

#include <algorithm>

namespace relay {

JoinLimiter::JoinLimiter(int burst, Clock::duration interval, std::size_t maxAddresses)
    : burst(burst), interval(interval), maxAddresses(maxAddresses)
{
}

double JoinLimiter::Refilled(const Allowance& allowance, Clock::time_point now) const
{
    // Dividing seconds by the interval gives fractional tokens: with 0.5 left and an interval of 2
    // s, 3 s later there are 2. The cap at burst stops idle time from piling up.
    const double gained = std::chrono::duration<double>(now - allowance.at) / interval;
    return std::min<double>(burst, allowance.tokens + gained);
}

void JoinLimiter::Forget(Clock::time_point now)
{
    // A full entry behaves just like a new one, so erasing it changes no answer.
    std::erase_if(addresses, [&](const auto& entry) { return Refilled(entry.second, now) >= burst; });
}

bool JoinLimiter::Allow(std::uint32_t address, Clock::time_point now)
{
    auto found = addresses.find(address);
    if (found == addresses.end()) {
        if (addresses.size() >= maxAddresses)
            Forget(now);
        if (addresses.size() >= maxAddresses)
            return false;
        found = addresses.emplace(address, Allowance{static_cast<double>(burst), now}).first;
    }
    // A denied attempt stores its partial refill too, so retrying early costs nothing.
    Allowance& allowance = found->second;
    allowance.tokens = Refilled(allowance, now);
    allowance.at = now;
    if (allowance.tokens < 1)
        return false;
    allowance.tokens -= 1;
    return true;
}

}
