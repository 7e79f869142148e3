/*
 * Runs the HTTP client and the TCP probe against servers inside the test process, and two
 * repeating timers against a simulated and a real clock. In the fixture, To builds a request with
 * a long timeout, and Send passes the task and the app to Finish, which returns the reply. A
 * failed request shows up as status 0 and not as an exception, so some tests also look at
 * Server.Requests() to learn what went over the wire.
 */
#include <atomic>
#include <optional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/app/repeat_on_thread.h"
#include "platform/net/http.h"
#include "platform/net/pool_timer.h"
#include "platform/net/tcp_probe.h"
#include "tests/shared/loopback_server.h"
#include "tests/support/finish.h"
#include "tests/support/test_http_server.h"

namespace Tessaril::Testing {
namespace {

// Timeout in seconds for requests that should end for some other reason; the tests of the timeout
// itself use 0.05 and 0.1.
constexpr double Patient = 120;

class HttpThreads : public testing::Test {
protected:
    HttpRequest To(const std::string& path) const { return {.Url = Server.Url() + path, .TimeoutSeconds = Patient}; }
    HttpResponse Send(const HttpRequest& request) { return Finish(App, Http::Send(request)); }

    // Declared before App and so destroyed after it: requests still open end while the server
    // exists.
    TestHttpServer Server;
    TestApp App;
};

TEST_F(HttpThreads, CarriesBytesBothWaysWhateverTheStatus) {
    const std::string bytes = std::string(3'000'000, 'x') + '\0' + "\xFF";
    Server.Set("/echo", {.Body = bytes, .Status = 418});
    HttpRequest request = To("/echo?a=%20");
    request.Method = HttpMethod::Post;
    request.Headers = {{"X-Name", "value"}};
    request.Body = bytes;

    const HttpResponse response = Send(request);
    EXPECT_EQ(response.Status, 418);
    EXPECT_TRUE(AsText(response.Body) == bytes);
    const auto seen = Server.Requests().at(0);
    EXPECT_EQ(seen.Method + ' ' + seen.Target, "POST /echo?a=%20");
    EXPECT_EQ(seen.Headers.at("X-Name"), "value");
    EXPECT_TRUE(seen.Body == bytes);
}

TEST_F(HttpThreads, GivesStatusZeroWithoutAWholeReply) {
    // The first three are bodies of the wrong length: four bytes where eight are announced, one
    // byte more announced than allowed, and a body with no announced length, where the limit has
    // to be applied while reading.
    Server.Set("/cut", {.Body = "half", .ClaimedLength = 8});
    Server.Set("/huge", {.Body = "x", .ClaimedLength = Http::MaxReplyBytes + 1});
    Server.Set("/endless", {.Body = std::string(1 << 20, 'x'), .Endless = true});
    Server.Set("/circle", {.Status = 302, .Location = "/circle"});
    Server.Set("/to-file", {.Status = 302, .Location = "file:///etc/passwd"});
    Server.Set("/slow", {.Held = true});
    HttpRequest impatient = To("/slow");
    impatient.TimeoutSeconds = 0.05;

    for (const HttpRequest& request :
         {To("/cut"), To("/huge"), To("/endless"), To("/circle"), To("/to-file"), impatient, {.Url = ClosedUrl}}) {
        const HttpResponse response = Send(request);
        EXPECT_EQ(response.Status, 0) << request.Url;
        EXPECT_TRUE(response.Body.empty()) << request.Url;
    }
}

TEST_F(HttpThreads, RefusesOtherSchemesAndLineBreaks) {
    const std::string url = Server.Url();
    const std::vector<HttpRequest> requests = {
        {.Url = "file:///etc/passwd"},
        {.Url = url.substr(std::string_view("http://").size())},
        {.Url = url + "/a\r\nb"},
        {.Url = url, .Headers = {{"Authorization", "Bearer secret\r\nX-Injected: 1"}}},
        {.Url = url, .Headers = {{"X-Injected: 1\nX", "1"}}},
    };
    for (const HttpRequest& request : requests) EXPECT_EQ(Send(request).Status, 0) << request.Url;
    // Status 0 alone could also come from a failed exchange; the empty list shows that nothing was
    // sent.
    EXPECT_TRUE(Server.Requests().empty());
    EXPECT_FALSE(App.Logged("secret"));
}

TEST_F(HttpThreads, KeepsTheTokenWithItsOrigin) {
    TestHttpServer elsewhere;
    Server.Set("/first", {.Status = 302, .Location = "/second"});
    Server.Set("/second", {.Status = 307, .Location = elsewhere.Url() + "/third"});
    elsewhere.Set("/third", {.Body = "there"});
    HttpRequest request = To("/first");
    request.Headers = {{"Authorization", "Bearer secret"}};

    EXPECT_EQ(Send(request).Status, 200);
    EXPECT_EQ(Server.Requests().at(1).Headers.at("Authorization"), "Bearer secret");
    EXPECT_FALSE(elsewhere.Requests().at(0).Headers.contains("Authorization"));
}

TEST_F(HttpThreads, DistrustsASelfSignedCertificate) {
    LoopbackServer impostor;
    Bytes heard;
    // The server side needs its own thread, since both ends must take part in the handshake while
    // Send waits. The main thread may read heard only after the join.
    std::jthread listening([&] {
        impostor.Accept();
        if (impostor.StartTls(Certificate("localhost"))) heard = impostor.Read(1);
        impostor.HangUp();
    });
    EXPECT_EQ(Send({.Url = fmt::format("https://localhost:{}/", impostor.Port()), .TimeoutSeconds = Patient}).Status,
              0);
    listening.join();
    EXPECT_TRUE(heard.empty());
}

TEST_F(HttpThreads, QueuesBehindFourConnectionsAndCancelsWithTheTask) {
    Server.Set("/held", {.Held = true});
    Server.Set("/quick", {});
    std::vector<Task<HttpResponse>> held;
    for (int i = 0; i < 4; ++i) held.push_back(Http::Send(To("/held")));
    ASSERT_TRUE(App.PumpUntil([this] { return Server.Requests().size() == 4; }));

    HttpRequest impatient = To("/quick");
    impatient.TimeoutSeconds = 0.1;
    // The held requests occupy the four connections, so this one runs out of time in the queue:
    // waiting there counts against the timeout.
    EXPECT_EQ(Send(impatient).Status, 0);

    Task<HttpResponse> fifth = Http::Send(To("/quick"));
    // Destroying a task cancels its request, which frees a connection for the fifth.
    held.pop_back();
    EXPECT_EQ(Finish(App, std::move(fifth)).Status, 200);

    // The others outlive the runtime.
    App.Stop();
}

TEST(TcpProbe, TimesAConnectionThatCarriesNothing) {
    TestApp app;
    LoopbackServer server;
    EXPECT_GE(Finish(app, TcpProbe::TimeConnect("127.0.0.1", server.Port(), Patient)).value_or(-1), 0);
    // The system completes a connection before it is accepted, so the probe can finish first. The
    // empty read then shows that it closed without sending anything.
    server.Accept();
    EXPECT_TRUE(server.Read(1).empty());
}

TEST(TcpProbe, GivesNoTimeForAnyFailure) {
    TestApp app;
    LoopbackServer server;
    const int open = server.Port();
    // Port open + 65536 would become the open one if cut to 16 bits, and the last host would reach
    // it if host and port were simply pasted into a URL.
    const std::vector<std::pair<std::string, int>> addresses = {
        {"127.0.0.1", ClosedPort},
        {"127.0.0.1", 0},
        {"127.0.0.1", -1},
        {"127.0.0.1", open + 65536},
        {"", open},
        {"a b", open},
        {"x@127.0.0.1", open},
        {fmt::format("127.0.0.1:{}/", open), 1},
    };
    for (const auto& [host, port] : addresses) {
        EXPECT_EQ(Finish(app, TcpProbe::TimeConnect(host, port, 2)), std::nullopt) << host << ' ' << port;
    }
    server.StopAnswering();
    EXPECT_EQ(Finish(app, TcpProbe::TimeConnect("127.0.0.1", open, 0.05)), std::nullopt);
}

TEST(PoolTimer, TicksAtOnceAndWhilePausedEvenAfterAFailure) {
    TestApp app;
    app.Send(LifecycleEvent::Paused);
    app.Frame();
    std::vector<double> ticks;
    std::optional<PoolTimer> timer(std::in_place, 5, [&ticks](double elapsed) {
        ticks.push_back(elapsed);
        if (elapsed == 5) throw std::runtime_error("tick");
    });
    app.Advance(12, 1);
    // The tick at 10 came despite the throw at 5. The second advance would add 15 and 20 if the
    // timer were still running.
    timer.reset();
    app.Advance(12, 1);
    EXPECT_EQ(ticks, (std::vector<double>{0, 5, 10}));
    EXPECT_EQ(app.TakeErrors().size(), 1U);
}

TEST(RepeatThreads, TicksElsewhereAndStopsWithoutWaitingOutThePeriod) {
    for (const auto& [period, wanted] : {std::pair(0.001, 3), std::pair(3600.0, 1)}) {
        std::atomic<int> ticks = 0;
        std::thread::id ticker;
        Subscription ticking = RepeatOnThread(period, [&](double /*elapsed*/) {
            ticker = std::this_thread::get_id();
            ++ticks;
        });
        while (ticks < wanted) std::this_thread::yield();
        // ticker is a plain variable and the callback refers to locals of this pass, so the test
        // depends on no tick running once reset returns. With a period of an hour, reset must also
        // cut the wait short.
        ticking.reset();
        EXPECT_NE(ticker, std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace Tessaril::Testing
