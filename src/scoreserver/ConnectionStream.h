#pragma once
#include <httplib.h>
#include <openssl/ssl.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>

// One client connection as cpp-httplib reads and writes it, plain or over TLS. Its own reads give
// up at the request's deadline however steadily the bytes trickle in: the library's own time out
// only when one read waits too long, so a client sending a header line every few seconds would
// hold its thread for ever. Writes wait at most the same span each. Closes the socket when done.
class ConnectionStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    // `tls` (owned from here on) is null for plain HTTP; `stopping` says when the server stops.
    ConnectionStream(int socket, SSL* tls, std::chrono::milliseconds limit, std::function<bool()> stopping);
    ~ConnectionStream() override;
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;

    std::string PeerAddress() const;
    // Answers a connection that is not served with `reply` (plain HTTP only) before closing it.
    void Refuse(std::string_view reply);
    // The TLS handshake (nothing for plain HTTP), within the limit.
    bool Handshake();
    // Waits for the first byte of the next request, at most `idle`, and starts its deadline. False
    // when the client closed, stayed idle or the server stops.
    bool NextRequest(std::chrono::milliseconds idle);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return handle; }

private:
    // Until the socket is ready for `events`, false when `until` passes first or the server stops.
    bool Wait(short events, Clock::time_point until) const;
    // One TLS call retried while it only waits for the socket; its result.
    int Tls(const std::function<int()>& call, Clock::time_point until);
    bool Buffered() const;

    int handle;
    SSL* tls;
    std::chrono::milliseconds limit;
    std::function<bool()> stopping;
    Clock::time_point deadline;
    std::array<char, 4096> buffer{};
    std::size_t begin = 0;
    std::size_t end = 0;
    bool broken = false;
};
