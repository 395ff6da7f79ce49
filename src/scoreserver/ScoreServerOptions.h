#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

// How a score server listens. With a certificate and its key it speaks HTTPS; without them
// plain HTTP, which only a loopback address may serve.
struct ScoreServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080; // 0 lets the system pick a free one
    std::filesystem::path certificateFile;
    std::filesystem::path privateKeyFile;
    // Every open connection has a request thread of its own, so a slow client only ever holds
    // its own: this is the most connections served at once, the ones above it are refused.
    int threads = 512;
    // Players behind one address (a school, a carrier's NAT) share this many of them.
    int connectionsPerAddress = 128;
    // A request's head and body must arrive within this, however slowly each piece comes.
    std::chrono::milliseconds requestDeadline{4000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{2000};
    // The answer of the video-confirmation switch.
    bool confirmVideos = true;
    // Receives one line per refused or failed request; the submit key never appears in it.
    std::function<void(const std::string&)> log;
};
