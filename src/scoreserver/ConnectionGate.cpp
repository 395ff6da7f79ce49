/*
 * Admits a connection by raising two counts under one mutex and hands back a Pass whose destructor
 * lowers them again, so a slot stays taken for as long as its Pass lives.
 */
#include "scoreserver/ConnectionGate.h"

ConnectionGate::Pass::~Pass()
{
    if (gate)
        gate->Leave(address);
}

ConnectionGate::Pass ConnectionGate::Enter(const std::string& address, std::string& refusal)
{
    std::unique_lock lock(mutex);
    const auto fromAddress = [&] {
        const auto at = byAddress.find(address);
        return at == byAddress.end() ? 0 : at->second;
    };
    if (!left.wait_for(lock, Grace, [&] { return open < most && fromAddress() < mostPerAddress; })) {
        refusal = open >= most ? "more than " + std::to_string(most) + " connections"
                               : "more than " + std::to_string(mostPerAddress) + " connections from " + address;
        return {};
    }
    ++byAddress[address];
    ++open;
    return {*this, address};
}

void ConnectionGate::Leave(const std::string& address)
{
    {
        const std::lock_guard lock(mutex);
        --open;
        if (const auto at = byAddress.find(address); at != byAddress.end() && --at->second == 0)
            byAddress.erase(at);
    }
    // Waiters may come from different addresses, and waking just one could pick a client still
    // over its own limit while another could enter.
    left.notify_all();
}
