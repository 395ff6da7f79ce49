/*
 * Runs HttpClient against a loopback server and a port that refuses connections. Requests go out
 * from the test thread, and their answers wait in the dispatcher's queue until RunPending delivers
 * them to the fixture's map. The tests cover the kinds of outcome, timeouts, and what becomes of
 * answers when the client or the dispatcher goes away first.
 */
#include "engine/platform/HttpClient.h"

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/Settings.h"

#include "LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A port bound on 127.0.0.1 that nobody listens on: connecting to it is refused.
class RefusingPort {
public:
    // The zeroed address leaves the port at 0, so the system picks a free one and getsockname
    // reads back which. Without listen() a connection is refused, and keeping the socket bound
    // until the destructor stops others from taking the port.
    RefusingPort()
    {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot bind a port on 127.0.0.1");
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~RefusingPort() { close(fd); }
    int fd;
    std::string url;
};

class HttpClientTest : public ::testing::Test {
protected:
    // Sends the request; its response lands in responses[name] on the main loop.
    void Get(HttpClient& client, const std::string& name, const std::string& url)
    {
        // The name is captured by value because the handler runs after this method has returned.
        // order keeps the sequence of arrival, which the map, sorted by name, would lose.
        client.Get(url, [this, name](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << name;
            EXPECT_FALSE(responses.contains(name)) << name << " answered twice";
            responses[name] = response;
            order.push_back(name);
        });
    }
    // The main loop, until the given number of responses arrived (a generous guard against hangs).
    void RunUntil(std::size_t count)
    {
        // At 5 ms a round this gives up after about ten seconds, and the check below then reports
        // the shortfall.
        for (int i = 0; i < 2000 && responses.size() < count; ++i) {
            dispatcher.RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(responses.size(), count);
    }

    std::thread::id mainThread = std::this_thread::get_id();
    // Clients are locals of the test bodies, so they are destroyed before the server, settings and
    // responses held here.
    LoopbackHttpServer server;
    MainThreadDispatcher dispatcher;
    Settings settings;
    std::map<std::string, HttpResponse> responses;
    std::vector<std::string> order;
};

TEST_F(HttpClientTest, DeliversSuccessesAndFailuresOnTheMainLoop)
{
    server.Reply("/hello", 200, "hello [delim] world[endl]");
    server.Reply("/empty", 204, "");
    server.Reply("/missing", 404, "no such script");
    server.Reply("/moved", 302, "", "Location: /hello\r\n");
    // The client must not follow a redirect from HTTP to a file. The 302 stays as the status, and
    // the result is a failure with an empty body.
    server.Reply("/to-file", 302, "", "Location: file:///etc/passwd\r\n");
    server.Reply("/big", 200, std::string(5000, 'x'));
    server.Reply("/fits", 200, std::string(1000, 'x'));
    RefusingPort refusing;
    // Limits a response to 1000 bytes, inclusive: /fits has exactly 1000 and succeeds, /big has
    // 5000 and fails with an empty body.
    HttpClient client(dispatcher, settings, 1000);

    // A status of 0 means that no HTTP response came at all. The error column holds only the
    // beginning of the expected message.
    const struct {
        std::string name, url;
        bool success;
        long status;
        std::string body, error;
    } cases[] = {
        {"hello", server.Url("/hello"), true, 200, "hello [delim] world[endl]", ""},
        {"empty", server.Url("/empty"), true, 204, "", ""},
        {"missing", server.Url("/missing"), false, 404, "no such script", "HTTP status 404"},
        {"redirect", server.Url("/moved"), true, 200, "hello [delim] world[endl]", ""},
        {"redirect to another scheme", server.Url("/to-file"), false, 302, "", "Protocol \"file\" not supported"},
        {"too big", server.Url("/big"), false, 200, "", "the response is larger than 1000 bytes"},
        {"just fits", server.Url("/fits"), true, 200, std::string(1000, 'x'), ""},
        {"refused", refusing.url, false, 0, "", "Failed to connect"},
        {"not http", "file:///etc/passwd", false, 0, "", "Protocol \"file\" not supported"},
    };
    for (const auto& c : cases)
        Get(client, c.name, c.url);
    // Every answer is handed to the queue while the main loop does not run; none may arrive before it does.
    const std::shared_ptr<DispatchQueue> queue = dispatcher.Queue();
    // Reads only the queue's count and runs nothing from it, so an answer found in responses
    // afterwards would have bypassed the main loop.
    for (int i = 0; i < 2000 && queue->PendingCount() < std::size(cases); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(responses.empty()) << "results wait for the main loop";
    RunUntil(std::size(cases));

    for (const auto& c : cases) {
        const HttpResponse& response = responses[c.name];
        EXPECT_EQ(response.success, c.success) << c.name;
        EXPECT_EQ(response.status, c.status) << c.name;
        EXPECT_EQ(response.body, c.body) << c.name;
        // Compares just the prefix, since the rest of the message can vary. For successes the
        // prefix is empty and matches everything, which is why the next check asks for an empty
        // error.
        EXPECT_EQ(response.error.substr(0, c.error.size()), c.error) << c.name << ": " << response.error;
        EXPECT_EQ(response.error.empty(), c.success) << c.name << ": " << response.error;
    }
}

TEST_F(HttpClientTest, TimesOutWithoutHoldingUpOtherRequests)
{
    server.Hang("/slow");
    server.Reply("/hello", 200, "hello");
    // Set before the client is built, so it applies whether the client reads its settings at
    // construction or for each request.
    settings.Set(Settings::HttpTotalTimeoutSeconds, "0.5");
    HttpClient client(dispatcher, settings);
    Get(client, "slow", server.Url("/slow"));
    Get(client, "hello", server.Url("/hello"));
    RunUntil(2);

    // The slow request was sent first, yet the quick one must be answered first; a client handling
    // one request at a time would reverse this.
    EXPECT_EQ(order, (std::vector<std::string>{"hello", "slow"}));
    EXPECT_TRUE(responses["hello"].success);
    EXPECT_FALSE(responses["slow"].success);
    EXPECT_NE(responses["slow"].error.find("timed out"), std::string::npos) << responses["slow"].error;
}

TEST_F(HttpClientTest, StoppingDropsRequestsUnderWay)
{
    server.Hang("/slow");
    {
        HttpClient client(dispatcher, settings);
        Get(client, "slow", server.Url("/slow"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // let it connect
    }
    // Would deliver an answer that the client had queued while being destroyed; there must be
    // none.
    dispatcher.RunPending();
    EXPECT_TRUE(responses.empty());
}

// A world drops its systems before its services, so a client kept as a service outlives the
// dispatcher it answers through.
TEST_F(HttpClientTest, AnswersAfterTheDispatcherIsGoneAreDroppedSafely)
{
    server.Reply("/hello", 200, "hello");
    auto shortLived = std::make_unique<MainThreadDispatcher>();
    HttpClient client(*shortLived, settings);
    // Holding the queue keeps it readable after the dispatcher is destroyed, and lets the test see
    // the answer arrive.
    const std::shared_ptr<DispatchQueue> queue = shortLived->Queue();
    shortLived.reset();
    bool called = false;
    client.Get(server.Url("/hello"), [&](const HttpResponse&) { called = true; });
    for (int i = 0; i < 2000 && queue->PendingCount() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The answer reached the queue, but with the dispatcher gone nothing runs it, so the handler
    // is never called.
    EXPECT_EQ(queue->PendingCount(), 1u);
    EXPECT_FALSE(called);
}
}
