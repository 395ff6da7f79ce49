/*
 * Carries out GET requests with libcurl's multi interface and reports each outcome through the
 * main loop's queue. Get wraps a request in a Transfer and leaves it in incoming; the worker, in
 * Work, takes it from there and passes it to Start, and libcurl then feeds the body to Receive.
 * When a transfer ends, Finish turns curl's result into an HttpResponse and Deliver posts it with
 * the callback. The mutex guards incoming and stopping, while running belongs to the worker until
 * the destructor has joined it.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Settings.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

// Everything one request needs while curl works on it. The easy handle keeps raw pointers to this
// object and to errorText, so it must stay at one address; owning it by unique_ptr lets the
// vectors move it about freely.
struct HttpClient::Transfer {
    std::string url;
    std::string trustedCertificates;
    Callback callback;
    std::size_t maxBodyBytes = 0;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;
    HttpResponse response;

    // A null handle is fine here. One that was added to the multi handle must be removed from it
    // first, as Finish and the client's destructor do.
    ~Transfer() { curl_easy_cleanup(easy); }
};

namespace {
// Rounds to the nearest millisecond: 0.1 gives 100. The settings' minimum of 0.1 matters, because
// libcurl reads 0 as "use the default" or "no limit".
long Milliseconds(double seconds) { return std::lround(seconds * 1000.0); }

bool IsHttps(std::string_view url)
{
    std::string scheme(url.substr(0, 6));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https:";
}

void GlobalInitOnce()
{
    // The static runs curl_global_init once per process, even with several clients; after a
    // failure each later client throws the same error.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK)
        throw std::runtime_error(std::string("HTTP client: ") + curl_easy_strerror(initialised));
}
}

HttpClient::HttpClient(MainThreadDispatcher& dispatcher, const Settings& settings, std::size_t maxBodyBytes)
    : mainLoop(dispatcher.Queue()),
      connectTimeoutMs(Milliseconds(settings.Number(Settings::HttpConnectTimeoutSeconds))),
      totalTimeoutMs(Milliseconds(settings.Number(Settings::HttpTotalTimeoutSeconds))),
      maxBodyBytes(maxBodyBytes)
{
    GlobalInitOnce();
    multi = curl_multi_init();
    if (!multi)
        throw std::runtime_error("HTTP client: cannot start libcurl");
    // Started last, since Work uses the multi handle and the limits set above.
    worker = std::thread([this] { Work(); });
}

HttpClient::~HttpClient()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi);
    worker.join();
    // The worker has ended, so running may be touched here. Handles leave the multi handle before
    // clear() destroys them, and the multi handle goes last.
    for (const auto& transfer : running)
        curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
    incoming.clear();
    curl_multi_cleanup(multi);
}

std::size_t HttpClient::Receive(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A body of exactly maxBodyBytes passes. With the limit at 4194304 and 4190000 bytes held, a
    // piece of 16384 would make 4206384 and is refused.
    if (transfer.response.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.tooLarge = true;
        return 0; // makes curl stop with a write error
    }
    transfer.response.body.append(data, bytes);
    return bytes;
}

void HttpClient::Get(const std::string& url, Callback callback) { Get(url, {}, std::move(callback)); }

void HttpClient::Get(const std::string& url, const std::filesystem::path& trustedCertificates, Callback callback)
{
    auto transfer = std::make_unique<Transfer>();
    transfer->url = url;
    transfer->trustedCertificates = trustedCertificates.string();
    transfer->callback = std::move(callback);
    transfer->maxBodyBytes = maxBodyBytes;
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(transfer));
    }
    // Ends the worker's poll early; otherwise the request could wait up to a second. libcurl
    // allows this call from any thread.
    curl_multi_wakeup(multi);
}

void HttpClient::Work()
{
    for (;;) {
        std::vector<std::unique_ptr<Transfer>> arrived;
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return;
            // Empties incoming in one step, so the lock is not held while Start sets the requests
            // up.
            arrived.swap(incoming);
        }
        for (auto& transfer : arrived)
            Start(std::move(transfer));

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        // Finish removes the handle, which makes message invalid; both of its fields are therefore
        // read before the call.
        while (CURLMsg* message = curl_multi_info_read(multi, &left))
            if (message->msg == CURLMSG_DONE)
                Finish(message->easy_handle, message->data.result);
        // Sleeps until a socket is ready, curl has a time-out due, a wakeup arrives or 1000 ms
        // pass.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

void HttpClient::Start(std::unique_ptr<Transfer> transfer)
{
    CURL* easy = transfer->easy = curl_easy_init();
    if (!easy) {
        transfer->response.error = "cannot start the request";
        Deliver(std::move(transfer));
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not leave the scheme it started on (no https page sending us to http).
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(transfer->url) ? "https" : "http");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!transfer->trustedCertificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, transfer->trustedCertificates.c_str());
        // Drops curl's default certificate directory, which could otherwise be consulted as well
        // as the given file.
        curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalTimeoutMs);
    // Keeps curl from using signals for its time-outs, which would be unsafe in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Refuses a body whose announced length is over the limit; Receive counts the bytes for
    // answers that announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Territories/" TERRITORIES_VERSION);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_multi_add_handle(multi, easy);
    running.push_back(std::move(transfer));
}

void HttpClient::Finish(void* easy, int result)
{
    auto it = std::find_if(running.begin(), running.end(), [&](const auto& t) { return t->easy == easy; });
    std::unique_ptr<Transfer> transfer = std::move(*it);
    running.erase(it);
    curl_multi_remove_handle(multi, easy);

    HttpResponse& response = transfer->response;
    // Must come while the easy handle is alive; Deliver gives up the Transfer that owns it.
    curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    const auto code = static_cast<CURLcode>(result);
    // tooLarge is tested first because curl reports Receive's refusal only as a general write
    // error.
    if (transfer->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the response is larger than " + std::to_string(maxBodyBytes) + " bytes";
        response.body.clear();
    } else if (code != CURLE_OK) {
        response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(code);
        response.body.clear();
    } else if (response.status < 200 || response.status > 299) {
        // The body is kept here, unlike in the failures above, so the callback can still read what
        // the server sent with a 404.
        response.error = "HTTP status " + std::to_string(response.status);
    } else {
        response.success = true;
    }
    Deliver(std::move(transfer));
}

void HttpClient::Deliver(std::unique_ptr<Transfer> transfer)
{
    // The action owns the callback and the response and holds no pointer to the client, so it can
    // run after the client is gone.
    mainLoop->Enqueue(
        [callback = std::move(transfer->callback), response = std::move(transfer->response)] { callback(response); });
}
