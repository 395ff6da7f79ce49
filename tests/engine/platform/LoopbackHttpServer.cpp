/*
 * Runs a tiny HTTP server on loopback sockets with one accepting thread and one thread per
 * connection. Accept hands each socket to Serve, which reads the request head, looks its path up
 * in routes and sends the stored bytes. The mutex guards routes, stopping and the growth of
 * connections, while the stopped condition releases held requests at shutdown. Register a path
 * before a client asks for it, or the answer is a 404.
 */
#include "LoopbackHttpServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
std::string Response(int status, const std::string& body, const std::string& headers)
{
    // Content-Length counts bytes, so the body "value=1" gives 7. Each extra header must bring its
    // own "\r\n", because the blank line that ends the head follows directly.
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + headers + "\r\n" + body;
}
}

LoopbackHttpServer::LoopbackHttpServer()
{
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot listen on 127.0.0.1");
    // The address was bound with port 0, so the real port is known only after getsockname has
    // written it back.
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    {
        // Changing the flag under the mutex keeps a held request from missing the wake-up between
        // its check and its wait.
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stopped.notify_all();
    shutdown(listener, SHUT_RDWR); // wakes accept()
    // Once the acceptor has ended, connections can no longer grow while the loop below walks it.
    acceptor.join();
    for (auto& connection : connections)
        connection.join();
    close(listener);
}

void LoopbackHttpServer::Reply(const std::string& path, int status, const std::string& body, const std::string& headers)
{
    std::lock_guard lock(mutex);
    routes[path] = {false, Response(status, body, headers)};
}

void LoopbackHttpServer::Hang(const std::string& path)
{
    std::lock_guard lock(mutex);
    routes[path] = {true, ""};
}

std::string LoopbackHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void LoopbackHttpServer::Accept()
{
    for (;;) {
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        std::lock_guard lock(mutex);
        if (connection < 0 || stopping) {
            if (connection >= 0)
                close(connection);
            return;
        }
        connections.emplace_back([this, connection] { Serve(connection); });
    }
}

void LoopbackHttpServer::Serve(int connection)
{
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t received = recv(connection, buffer, sizeof buffer, 0);
        if (received <= 0)
            break;
        request.append(buffer, static_cast<std::size_t>(received));
    }
    // "GET /path HTTP/1.1"
    const std::size_t start = request.find(' ') + 1;
    // For "GET /value HTTP/1.1" start is 4 and the next space is at 10, so the path is the 6
    // characters "/value".
    const std::string path = request.substr(start, request.find(' ', start) - start);

    std::unique_lock lock(mutex);
    auto it = routes.find(path);
    // The route is copied so that sending needs no lock and a later Reply cannot change it midway.
    const Route route = it != routes.end() ? it->second : Route{false, Response(404, "not found", "")};
    if (route.hang)
        stopped.wait(lock, [this] { return stopping; });
    lock.unlock();
    // A held route skips this loop and closes without a byte. Otherwise send may take only part of
    // the data, hence the running offset.
    for (std::size_t sent = 0; !route.hang && sent < route.response.size();) {
        const ssize_t written =
            send(connection, route.response.data() + sent, route.response.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            break;
        sent += static_cast<std::size_t>(written);
    }
    close(connection);
}
