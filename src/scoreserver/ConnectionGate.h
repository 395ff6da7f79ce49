#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <utility>

// Counts the open connections of the server, in all and per client address, so that no one
// address (nor everyone together) holds more of the request threads than it is given.
class ConnectionGate {
public:
    ConnectionGate(int most, int mostPerAddress) : most(most), mostPerAddress(mostPerAddress) { }

    // Held by a connection for as long as it is open.
    class Pass {
    public:
        Pass() = default;
        Pass(ConnectionGate& gate, std::string address) : gate(&gate), address(std::move(address)) { }
        Pass(Pass&& other) noexcept : gate(std::exchange(other.gate, nullptr)), address(std::move(other.address)) { }
        Pass& operator=(Pass&&) = delete;
        ~Pass();
        explicit operator bool() const { return gate != nullptr; }

    private:
        ConnectionGate* gate = nullptr;
        std::string address;
    };

    // A pass for one more connection from the address, or an empty one with the reason set. A
    // client that closes a connection and opens the next at once finds the old one still counted
    // for a moment, so a connection over a limit waits a little for one to close before it is refused.
    Pass Enter(const std::string& address, std::string& refusal);

    static constexpr std::chrono::milliseconds Grace{50};

private:
    void Leave(const std::string& address);

    const int most;
    const int mostPerAddress;
    std::mutex mutex;
    std::condition_variable left;
    int open = 0;
    std::map<std::string, int> byAddress;
};
