#pragma once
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
    int threads = 16;
    // The answer of the video-confirmation switch.
    bool confirmVideos = true;
    // Receives one line per refused or failed request; the submit key never appears in it.
    std::function<void(const std::string&)> log;
};
