#pragma once
#include "engine/platform/DispatchQueue.h"
#include "engine/platform/HttpResponse.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class MainThreadDispatcher;
class Settings;

// HTTP GET on libcurl. Requests run together on one worker thread; each result is handed to the
// main loop through the dispatcher, so callbacks run on the main thread at the start of a frame.
// Only http and https are spoken, certificates are always checked, redirects stay on the
// request's scheme, and the time-outs come from the settings.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    static constexpr std::size_t DefaultMaxBodyBytes = 4 * 1024 * 1024;

    HttpClient(MainThreadDispatcher& dispatcher, const Settings& settings,
               std::size_t maxBodyBytes = DefaultMaxBodyBytes);
    // Stops at once: requests still under way are dropped and their callbacks never run.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // From any thread; the callback always runs exactly once, on the main loop, unless the
    // client is destroyed first. With a certificate file, the server's certificate must chain to
    // one in that file instead of the system's authorities (a server with a self-made one).
    void Get(const std::string& url, Callback callback);
    void Get(const std::string& url, const std::filesystem::path& trustedCertificates, Callback callback);

private:
    struct Transfer;
    void Work();
    void Start(std::unique_ptr<Transfer> transfer);
    void Finish(void* easy, int result);
    void Deliver(std::unique_ptr<Transfer> transfer);
    static std::size_t Receive(char* data, std::size_t size, std::size_t count, void* transfer);

    std::shared_ptr<DispatchQueue> mainLoop;
    long connectTimeoutMs;
    long totalTimeoutMs;
    std::size_t maxBodyBytes;
    void* multi = nullptr; // CURLM, owned by the worker once it runs

    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
    std::vector<std::unique_ptr<Transfer>> running; // worker thread only
    std::thread worker;
};
