#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP/1.1 server on 127.0.0.1 with a port the system picks, for tests of the client.
// Each path answers with a fixed reply, or never answers at all; unknown paths get 404.
class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Reply(const std::string& path, int status, const std::string& body, const std::string& headers = "");
    void Hang(const std::string& path); // accepts the request and holds it until the server stops
    std::string Url(const std::string& path) const;

private:
    struct Route {
        bool hang = false;
        std::string response;
    };
    void Accept();
    void Serve(int connection);

    int listener = -1;
    int port = 0;
    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::string, Route> routes;
    std::vector<std::thread> connections;
    std::thread acceptor;
};
