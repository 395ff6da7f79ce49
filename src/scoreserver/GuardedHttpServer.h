#pragma once
#include "scoreserver/ConnectionGate.h"
#include "scoreserver/ConnectionStream.h"
#include "scoreserver/ConnectionThreads.h"
#include "scoreserver/ScoreServerOptions.h"

#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <type_traits>
#include <utility>

// cpp-httplib's server (plain or TLS) with the connection handling the score server needs in
// front of the internet: each connection passes the gate of its address or is refused at once,
// and its requests are read by a ConnectionStream, which holds every request to its deadline.
template <class Base>
class GuardedHttpServer final : public Base {
public:
    template <class... Arguments>
    explicit GuardedHttpServer(const ScoreServerOptions& options, Arguments&&... arguments)
        : Base(std::forward<Arguments>(arguments)...),
          options(options),
          gate(options.threads, options.connectionsPerAddress)
    {
        // The library's default adds SO_REUSEPORT, with which a second server on the same port
        // starts too and takes half of the connections; SO_REUSEADDR alone only allows a restart
        // while the old connections linger.
        this->set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        this->new_task_queue = [this] {
            return new ConnectionThreads(static_cast<std::size_t>(this->options.threads) + RefusingThreads);
        };
    }

    // Once bound: the library listens with a backlog of 5, so a burst of clients connecting at
    // once saw handshakes dropped and retried a second later.
    void WidenBacklog() { listen(this->svr_sock_, SOMAXCONN); }

private:
    // Threads beyond the connection cap, which refuse the connections above it without delay.
    static constexpr std::size_t RefusingThreads = 8;

    bool process_and_close_socket(int socket) override
    {
        SSL* tls = nullptr;
        if constexpr (std::is_base_of_v<httplib::SSLServer, Base>) {
            tls = SSL_new(this->ssl_context());
            if (!tls) {
                close(socket);
                return false;
            }
        }
        ConnectionStream stream(socket, tls, options.requestDeadline,
                                [this] { return this->svr_sock_ == INVALID_SOCKET; });
        std::string refusal;
        const ConnectionGate::Pass pass = gate.Enter(stream.PeerAddress(), refusal);
        if (!pass) {
            const std::string body = "too busy: " + refusal;
            stream.Refuse("HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nContent-Type: text/plain\r\n"
                          "Content-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body);
            if (options.log)
                options.log("refused a connection: " + refusal);
            return false;
        }
        if (!stream.Handshake())
            return false;
        for (std::size_t served = 1; stream.NextRequest(options.idleTimeout); ++served) {
            bool closed = false;
            if (!this->process_request(stream, served >= this->keep_alive_max_count_, closed, nullptr) || closed)
                break;
        }
        return true;
    }

    const ScoreServerOptions& options;
    ConnectionGate gate;
};
