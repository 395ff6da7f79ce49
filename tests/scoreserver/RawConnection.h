#pragma once
#include <chrono>
#include <string>
#include <string_view>

// A plain TCP connection to a loopback server from a loopback address of the test's choice, for
// the clients an HTTP library never makes: one that sends its request piece by piece, or stops
// halfway. Closed on destruction.
class RawConnection {
public:
    RawConnection(const std::string& from, int port); // throws std::runtime_error when it cannot connect
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // False once the server has closed the connection (or answered, which it does only to close).
    bool Send(std::string_view text);
    // What the server sends until it closes the connection or `wait` runs out, and whether it closed.
    struct Reply {
        std::string text;
        bool closed = false;
    };
    Reply Receive(std::chrono::milliseconds wait);

private:
    int socket = -1;
};
