/*
 * Answers the game's script requests over HTTP or HTTPS from a ScoreStore. Construction chooses
 * the server type, registers the handlers and binds the port, so a bad configuration or a busy
 * port throws before any request is served. Run then serves on the calling thread, or Start does
 * so on a background thread, until Stop. A request passes the length check, then its handler,
 * which reads or writes the store and formats a text answer; an exception on the way becomes a 500
 * reply.
 */
#include "scoreserver/ScoreServer.h"

#include "scoreserver/BoardRoutes.h"
#include "scoreserver/GuardedHttpServer.h"
#include "scoreserver/LoopbackHost.h"
#include "scoreserver/ScoreProtocol.h"
#include "scoreserver/ScoreRecords.h"
#include "scoreserver/ScoreStore.h"
#include "scoreserver/SubmitRequest.h"

#include <httplib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <regex>
#include <stdexcept>

namespace {
constexpr const char* TextType = "text/plain; charset=utf-8";

// cpp-httplib treats a route as a regular expression, so dots are escaped: "/getvalue.php" becomes
// "/getvalue\.php" and matches only a real dot. Other special characters pass through unescaped,
// so script names must not contain them.
std::string Pattern(std::string_view folder, std::string_view script)
{
    return std::regex_replace(std::string(folder) + std::string(script), std::regex(R"(\.)"), R"(\.)");
}

// The server for the options, and how to widen its backlog once it is bound.
std::unique_ptr<httplib::Server> MakeServer(const ScoreServerOptions& options, std::function<void()>& widenBacklog)
{
    // One of the two files is enough to count as secure, so a half-filled configuration ends in
    // the error below instead of falling back to plain HTTP.
    const bool secure = !options.certificateFile.empty() || !options.privateKeyFile.empty();
    if (!secure) {
        if (!LoopbackHost::Is(options.host))
            throw std::runtime_error(
                "plain HTTP is served only on a loopback address; give --cert and --key to serve " + options.host);
        auto server = std::make_unique<GuardedHttpServer<httplib::Server>>(options);
        // The raw pointer is valid only as long as the returned server lives; Routes keeps both
        // together.
        widenBacklog = [raw = server.get()] { raw->WidenBacklog(); };
        return server;
    }
    if (options.certificateFile.empty() || options.privateKeyFile.empty())
        throw std::runtime_error("HTTPS needs both a certificate and its private key");
    auto server = std::make_unique<GuardedHttpServer<httplib::SSLServer>>(options, options.certificateFile.c_str(),
                                                                          options.privateKeyFile.c_str());
    // The constructor of SSLServer does not throw on an unusable certificate or key, so its state
    // has to be asked for.
    if (!server->is_valid())
        throw std::runtime_error("cannot load the certificate '" + options.certificateFile.string() +
                                 "' with the key '" + options.privateKeyFile.string() + "'");
    widenBacklog = [raw = server.get()] { raw->WidenBacklog(); };
    return server;
}
}

// The handlers, kept apart from the header so that users of the server never see cpp-httplib.
class ScoreServer::Routes {
public:
    Routes(ScoreStore& store, SubmitKey key, const ScoreServerOptions& options)
        : store(store), key(std::move(key)), options(options), http(MakeServer(options, widenBacklog))
    {
        http->set_payload_max_length(1024);
        // Small answers on kept-alive connections: without this each waits for a delayed ack.
        http->set_tcp_nodelay(true);
        http->set_keep_alive_max_count(100);
        // Runs before any route is matched. Unhandled passes the request on to the routes, Handled
        // ends it with the refusal; a target of exactly MaxTargetLength bytes still passes.
        http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
            if (request.target.size() <= MaxTargetLength)
                return httplib::Server::HandlerResponse::Unhandled;
            Refuse(response, 414, "the request is longer than " + std::to_string(MaxTargetLength) + " bytes");
            return httplib::Server::HandlerResponse::Handled;
        });
        // Handlers let store errors escape, so a lost Redis connection, for example, ends here as
        // a 500 carrying its message. Something thrown that is not a std::exception keeps the text
        // "unknown error".
        http->set_exception_handler(
            [this](const httplib::Request&, httplib::Response& response, const std::exception_ptr& error) {
                std::string what = "unknown error";
                try {
                    std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    what = e.what();
                } catch (...) {
                }
                Refuse(response, 500, "server error: " + what);
            });

        using namespace ScoreProtocol;
        Serve(TopByScore, [this](const auto&) {
            return ScoreRecords::TopList(this->store.Top(Ranking::Score, TopCount), Ranking::Score);
        });
        Serve(TopByKills, [this](const auto&) {
            return ScoreRecords::TopList(this->store.Top(Ranking::Kills, TopCount), Ranking::Kills);
        });
        ServePlayer(PlaceByScore, [this](const std::string& device) { return WithPlace(device, Ranking::Score); });
        ServePlayer(PlaceByKills, [this](const std::string& device) { return WithPlace(device, Ranking::Kills); });
        ServePlayer(PlayerScore,
                    [this](const std::string& device) { return ScoreRecords::PlayerScore(this->store.Find(device)); });
        ServePlayer(PlayerWithKills, [this](const std::string& device) {
            return ScoreRecords::PlayerWithKills(this->store.Find(device));
        });
        // A submission is a GET too, with its key and fields read as request parameters.
        http->Get(Pattern(ScriptFolder, Submit), [this](const httplib::Request& request, httplib::Response& response) {
            HandleSubmit(request, response);
        });
        BoardRoutes::Add(*http, store);
        http->Get(Pattern("", ConfirmSwitch), [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(this->options.confirmVideos ? "value=1" : "value=0", TextType);
        });
    }

    httplib::Server& Http() { return *http; }
    void WidenBacklog() { widenBacklog(); }

private:
    using Answer = std::function<std::string(const httplib::Request&)>;

    void Serve(std::string_view script, Answer answer)
    {
        http->Get(Pattern(ScoreProtocol::ScriptFolder, script),
                  [answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
                      response.set_content(answer(request), TextType);
                  });
    }

    // For scripts that ask about one device. get_param_value gives an empty string for an absent
    // parameter, so a missing and an empty device are both refused with 400 before the store is
    // asked.
    void ServePlayer(std::string_view script, std::function<std::string(const std::string& device)> answer)
    {
        http->Get(Pattern(ScoreProtocol::ScriptFolder, script),
                  [this, answer = std::move(answer)](const httplib::Request& request, httplib::Response& response) {
                      const std::string device = request.get_param_value("device");
                      if (device.empty())
                          return Refuse(response, 400, "device is missing");
                      response.set_content(answer(device), TextType);
                  });
    }

    // The place is asked for only when the device has a row; otherwise it is 0, which the record
    // format uses for "not ranked".
    std::string WithPlace(const std::string& device, Ranking ranking)
    {
        const std::optional<ScoreRow> row = store.Find(device);
        return ScoreRecords::PlayerWithPlace(device, row, ranking, row ? store.Place(device, ranking) : 0);
    }

    // The key is checked before the fields are read, and the store is touched only when both are
    // in order. If Submit throws, "OK" is not set and the exception handler answers instead.
    void HandleSubmit(const httplib::Request& request, httplib::Response& response)
    {
        if (!key.Matches(request.get_param_value("key")))
            return Refuse(response, 403, "wrong submit key");
        // The reader gets nullopt for an absent parameter and an empty string for one sent without
        // a value, so it can tell them apart. The result holds either the problem as text or the
        // finished row.
        const auto read = SubmitRequest::Read([&](std::string_view name) -> std::optional<std::string> {
            const std::string field(name);
            if (!request.has_param(field.c_str()))
                return std::nullopt;
            return request.get_param_value(field.c_str());
        });
        if (const auto* problem = std::get_if<std::string>(&read))
            return Refuse(response, 400, *problem);
        store.Submit(std::get<ScoreRow>(read));
        response.set_content("OK", TextType);
    }

    void Refuse(httplib::Response& response, int status, const std::string& reason)
    {
        response.status = status;
        response.set_content(reason, TextType);
        if (options.log)
            options.log("refused (" + std::to_string(status) + "): " + reason);
    }

    ScoreStore& store;
    SubmitKey key;
    // Refers to the options held by ScoreServer, not to a copy, so they must outlive the handlers
    // that read them.
    const ScoreServerOptions& options;
    // Must stay declared before http: members are initialised in declaration order, and MakeServer
    // assigns this one while http is being initialised.
    std::function<void()> widenBacklog;
    std::unique_ptr<httplib::Server> http;
};

// Routes is given this->options because the parameter of the same name has already been moved
// from.
ScoreServer::ScoreServer(ScoreStore& store, SubmitKey key, ScoreServerOptions options)
    : options(std::move(options)), routes(std::make_unique<Routes>(store, std::move(key), this->options))
{
    httplib::Server& http = routes->Http();
    // Cleared so that an error left by some earlier call is not reported as the reason for a
    // failed bind.
    errno = 0;
    // Port 0 lets the system pick a free port; the one it picked is kept in port, where Url finds
    // it.
    if (this->options.port == 0) {
        port = http.bind_to_any_port(this->options.host.c_str());
    } else if (http.bind_to_port(this->options.host.c_str(), this->options.port)) {
        port = this->options.port;
    }
    if (port <= 0) {
        // Another server on the port is the usual cause: say so rather than share it.
        const int error = errno;
        const std::string why = error == EADDRINUSE
                                    ? "the port " + std::to_string(this->options.port) + " is in use by another program"
                                : error != 0 ? std::strerror(error)
                                             : "no such address";
        throw std::runtime_error("cannot listen on " + this->options.host + ":" + std::to_string(this->options.port) +
                                 ": " + why);
    }
    // Comes after the bind because it needs the listening socket.
    routes->WidenBacklog();
}

// Stop also joins the background thread; destroying a std::thread that is still joinable would end
// the program.
ScoreServer::~ScoreServer() { Stop(); }

std::string ScoreServer::Url() const
{
    const bool secure = !options.certificateFile.empty();
    const bool v6 = options.host.find(':') != std::string::npos;
    return std::string(secure ? "https://" : "http://") + (v6 ? "[" + options.host + "]" : options.host) + ":" +
           std::to_string(port);
}

// Blocks until the server is stopped.
void ScoreServer::Run() { routes->Http().listen_after_bind(); }

// The wait also ends on finished, so a loop that returns at once does not leave the caller waiting
// forever.
void ScoreServer::Start()
{
    background = std::thread([this] {
        Run();
        finished = true;
    });
    // Stop only reaches a server whose loop runs, so Start returns once it does.
    while (!routes->Http().is_running() && !finished)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Stopping first lets Run return, without which the join would not end. The joinable test allows a
// call without Start and a second call, such as the destructor's. It must not run on the
// background thread, which cannot join itself.
void ScoreServer::Stop()
{
    routes->Http().stop();
    if (background.joinable())
        background.join();
}
