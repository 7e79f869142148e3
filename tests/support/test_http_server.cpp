/*
 * Runs an HTTP server on a thread of its own and answers GET and POST requests from a table of
 * replies that the test fills by path. Requests arrive on the server's threads while the test
 * calls from another, so the table, the log and the release flag share one mutex. The constructor
 * returns only when the server is running, and the destructor frees held replies before it stops
 * the server.
 */
#include "tests/support/test_http_server.h"

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>

namespace Tessaril::Testing {

struct TestHttpServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Logged before the reply is held, so a test can already see a request that is still
        // waiting. A header repeated under the same name leaves one entry.
        Seen.push_back(
            {request.method, request.target, {request.headers.begin(), request.headers.end()}, request.body});
        const auto found = Replies.find(request.path);
        // A copy, because waiting gives up the lock and `Set` may then replace the entry.
        const Reply reply = found != Replies.end() ? found->second : Reply{.Status = 404};
        if (reply.Held) Wake.wait(lock, [this] { return Released; });

        response.status = reply.Status;
        if (!reply.Location.empty()) response.set_header("Location", reply.Location);
        // The body is copied into the writer, which runs after this method has returned and
        // `reply` is gone.
        const auto write = [body = reply.Body](httplib::DataSink& sink) {
            return sink.write(body.data(), body.size());
        };
        if (reply.Endless) {
            response.set_content_provider(Type, [write](std::size_t, httplib::DataSink& sink) { return write(sink); });
        } else if (reply.ClaimedLength > reply.Body.size()) {
            // With a body of 3 bytes and a claimed length of 10, the client is promised 10,
            // receives 3, and then the `false` ends the transfer.
            response.set_content_provider(reply.ClaimedLength, Type,
                                          [write](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              write(sink);
                                              return false;
                                          });
        } else {
            response.set_content(reply.Body, Type);
        }
    }

    static constexpr const char* Type = "application/octet-stream";

    std::mutex Mutex;
    std::condition_variable Wake;
    std::map<std::string, Reply> Replies;
    std::vector<Request> Seen;
    bool Released = false;

    httplib::Server Server;
    int Port = 0;
    // Declared last so that it is destroyed, and therefore joined, first, while the server and the
    // mutex it uses still exist.
    std::jthread Listener;
};

TestHttpServer::TestHttpServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    const auto answer = [&state](const auto& request, auto& response) { state.Answer(request, response); };
    state.Server.Get(".*", answer).Post(".*", answer);
    // Stopping would wait five seconds for a connection that is kept open.
    state.Server.set_keep_alive_max_count(1);
    state.Server.set_tcp_nodelay(true);
    state.Port = state.Server.bind_to_any_port("127.0.0.1");
    if (state.Port < 0) throw std::runtime_error("No free loopback port.");
    state.Listener = std::jthread([&state] { state.Server.listen_after_bind(); });
    // A stop that came before this would be lost.
    while (!state.Server.is_running()) std::this_thread::yield();
}

TestHttpServer::~TestHttpServer() {
    // A handler still waiting for its release would keep the listener thread from ending, and the
    // join would hang.
    Release();
    _state->Server.stop();
}

int TestHttpServer::Port() const {
    return _state->Port;
}

std::string TestHttpServer::Url() const {
    return "http://127.0.0.1:" + std::to_string(Port());
}

void TestHttpServer::Set(const std::string& path, Reply reply) {
    const std::scoped_lock lock(_state->Mutex);
    _state->Replies[path] = std::move(reply);
}

void TestHttpServer::Release() {
    const std::scoped_lock lock(_state->Mutex);
    // Never set back: a held reply that is asked for later goes out at once.
    _state->Released = true;
    _state->Wake.notify_all();
}

std::vector<TestHttpServer::Request> TestHttpServer::Requests() const {
    const std::scoped_lock lock(_state->Mutex);
    return _state->Seen;
}

std::vector<std::string> TestHttpServer::TakeTargets() {
    const std::scoped_lock lock(_state->Mutex);
    std::vector<std::string> targets;
    // The log is taken and emptied under one lock, so a request that arrives meanwhile stays for
    // the next call.
    for (const Request& request : std::exchange(_state->Seen, {})) targets.push_back(request.Target);
    return targets;
}

}  // namespace Tessaril::Testing
