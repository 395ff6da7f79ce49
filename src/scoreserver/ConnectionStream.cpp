/*
 * Carries one client connection over a non-blocking socket, so that Wait, not the kernel, decides
 * how long a call may take. Reads and writes try the socket or the TLS layer first and turn to
 * Wait when it is not ready. The constructor sets a first deadline, which covers the handshake;
 * NextRequest must then run before each request, as it sets the deadline that the request's reads
 * share. A failed transfer sets `broken`, after which NextRequest returns false and the destructor
 * skips the TLS goodbye.
 */
#include "scoreserver/ConnectionStream.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {
// Waits are cut in slices so that a stopping server is seen soon.
constexpr std::chrono::milliseconds Slice{100};

void Endpoint(const sockaddr_storage& address, std::string& ip, int& port)
{
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

using Name = int (*)(int, sockaddr*, socklen_t*);
void Endpoint(int socket, Name name, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        Endpoint(address, ip, port);
}
}

ConnectionStream::ConnectionStream(int socket, SSL* tls, std::chrono::milliseconds limit,
                                   std::function<bool()> stopping)
    : handle(socket), tls(tls), limit(limit), stopping(std::move(stopping)), deadline(Clock::now() + limit)
{
    fcntl(handle, F_SETFL, fcntl(handle, F_GETFL) | O_NONBLOCK);
    if (tls)
        SSL_set_fd(tls, handle);
}

ConnectionStream::~ConnectionStream()
{
    if (tls) {
        if (!broken)
            SSL_shutdown(tls); // one try: the socket does not block, and the peer needs no answer
        SSL_free(tls);
    }
    shutdown(handle, SHUT_RDWR);
    close(handle);
}

std::string ConnectionStream::PeerAddress() const
{
    std::string ip;
    int port = 0;
    get_remote_ip_and_port(ip, port);
    return ip;
}

void ConnectionStream::Refuse(std::string_view reply)
{
    if (!tls)
        send(handle, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    // Set for TLS too: a connection refused before its handshake has no session to close, so the
    // destructor must not try.
    broken = true;
}

bool ConnectionStream::Handshake()
{
    if (!tls)
        return true;
    return Tls([this] { return SSL_accept(tls); }, deadline) == 1;
}

bool ConnectionStream::NextRequest(std::chrono::milliseconds idle)
{
    if (broken)
        return false;
    // Bytes of a following request may already sit in the buffer or inside OpenSSL, where poll
    // does not see them; waiting on the socket alone could then time out with a request at hand.
    if (!Buffered() && !Wait(POLLIN, Clock::now() + idle))
        return false;
    deadline = Clock::now() + limit;
    return true;
}

bool ConnectionStream::Buffered() const { return begin < end || (tls && SSL_pending(tls) > 0); }

bool ConnectionStream::Wait(short events, Clock::time_point until) const
{
    while (!stopping()) {
        const auto now = Clock::now();
        if (now >= until)
            return false;
        // With 250 ms left the waits are 100, 100 and 50 ms. Rounding up below turns a remainder
        // of 0.4 ms into 1, where a plain cast would give 0 and spin until the time is up.
        const auto slice = std::min<Clock::duration>(until - now, Slice);
        pollfd ready{handle, events, 0};
        const int waited =
            poll(&ready, 1, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(slice).count()));
        if (waited > 0)
            return true;
        if (waited < 0 && errno != EINTR)
            return false;
    }
    return false;
}

int ConnectionStream::Tls(const std::function<int()>& call, Clock::time_point until)
{
    while (true) {
        const int result = call();
        if (result > 0)
            return result;
        const int error = SSL_get_error(tls, result);
        if (error == SSL_ERROR_ZERO_RETURN)
            return 0;
        // A TLS read can need the socket to be writable and a write can need it readable, so the
        // wait follows what OpenSSL reports and not the kind of call.
        const bool waits = error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
        if (!waits || !Wait(error == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT, until)) {
            broken = true;
            return -1;
        }
    }
}

bool ConnectionStream::is_readable() const { return Buffered() || Wait(POLLIN, deadline); }

bool ConnectionStream::is_writable() const { return Wait(POLLOUT, Clock::now() + limit); }

ssize_t ConnectionStream::read(char* ptr, size_t size)
{
    // The socket is read again once the buffer is used up: if 3000 bytes arrive and the caller
    // wants 1000, the other 2000 serve the next two calls of that size.
    if (begin == end) {
        begin = end = 0;
        ssize_t got = -1;
        if (tls) {
            got = Tls([&] { return SSL_read(tls, buffer.data(), static_cast<int>(buffer.size())); }, deadline);
        } else {
            while ((got = recv(handle, buffer.data(), buffer.size(), 0)) < 0 &&
                   (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && Wait(POLLIN, deadline)) { }
        }
        if (got <= 0) {
            broken = broken || got < 0;
            return got;
        }
        end = static_cast<std::size_t>(got);
    }
    const std::size_t taken = std::min(size, end - begin);
    std::memcpy(ptr, buffer.data() + begin, taken);
    begin += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t ConnectionStream::write(const char* ptr, size_t size)
{
    const auto until = Clock::now() + limit;
    // The cap of 1 MiB keeps the length within int; of a larger block a part is sent, and the
    // returned count tells the caller how much. Retries repeat the same pointer and length, as
    // OpenSSL expects.
    if (tls)
        return Tls([&] { return SSL_write(tls, ptr, static_cast<int>(std::min<size_t>(size, 1 << 20))); }, until);
    ssize_t sent = -1;
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would by
    // default end the process.
    while ((sent = send(handle, ptr, size, MSG_NOSIGNAL)) < 0 &&
           (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) && Wait(POLLOUT, until)) { }
    broken = broken || sent < 0;
    return sent;
}

void ConnectionStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    Endpoint(handle, getpeername, ip, port);
}

void ConnectionStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    Endpoint(handle, getsockname, ip, port);
}
