#include "RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {
sockaddr_in Address(const std::string& host, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1)
        throw std::runtime_error("not an IPv4 address: " + host);
    return address;
}
}

RawConnection::RawConnection(const std::string& from, int port) : socket(::socket(AF_INET, SOCK_STREAM, 0))
{
    const sockaddr_in local = Address(from, 0);
    const sockaddr_in remote = Address("127.0.0.1", port);
    if (socket < 0 || bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&remote), sizeof remote) != 0) {
        if (socket >= 0)
            close(socket);
        throw std::runtime_error("cannot connect from " + from + " to port " + std::to_string(port));
    }
}

RawConnection::~RawConnection() { close(socket); }

bool RawConnection::Send(std::string_view text)
{
    pollfd ready{socket, POLLIN, 0};
    if (poll(&ready, 1, 0) != 0)
        return false;
    return send(socket, text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

RawConnection::Reply RawConnection::Receive(std::chrono::milliseconds wait)
{
    Reply reply;
    const auto end = std::chrono::steady_clock::now() + wait;
    for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
        pollfd ready{socket, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
        if (poll(&ready, 1, static_cast<int>(left) + 1) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) {
            reply.closed = got == 0 || errno != EINTR;
            if (reply.closed)
                break;
            continue;
        }
        reply.text.append(buffer, static_cast<std::size_t>(got));
    }
    return reply;
}
