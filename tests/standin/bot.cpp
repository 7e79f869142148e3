#include "tests/standin/bot.h"

#include <algorithm>
#include <thread>

#include <httplib.h>

#include "base/json_writer.h"
#include "base/main_thread.h"
#include "shared/protocol/messages.h"

namespace Tessaril::Testing {
namespace {

using namespace Shared;

// The calling thread is busy in this loop, so posted work has to be run here, once before every
// check. `done` is called repeatedly and may have effects of its own, as in Listen.
void WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (MainThread::RunPosted(); !done(); MainThread::RunPosted()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The stand-in did not answer.");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

}  // namespace

// Having a body selects POST, having none selects GET. If no response arrives at all, the result
// is a default Answer rather than an exception.
Answer Ask(const StandIn::Server& server, const std::string& path, const std::string& token,
           const std::optional<std::string>& body) {
    httplib::Client client(server.Url());
    client.set_read_timeout(60);
    client.set_bearer_token_auth(token);
    const httplib::Result result = body ? client.Post(path, *body, "application/json") : client.Get(path);
    return result ? Answer{result->status, Json::Parse(result->body)} : Answer{};
}

std::string SignIn(const StandIn::Server& server, std::string_view email) {
    const std::string body = JsonObject().Set("email", email).Set("password", StandIn::DemoPassword).Serialize();
    return Ask(server, "/auth/login", "", body).Body["token"].String();
}

// The "{}" carries no data; it is there to make Ask send a POST.
std::string TicketFor(const StandIn::Server& server, std::int64_t character, std::string_view email) {
    const std::string path = "/characters/" + std::to_string(character) + "/play";
    return Ask(server, path, SignIn(server, email), "{}").Body["ticket"].String();
}

// The handshake goes through Do, so its replies are already in _heard when the constructor
// returns.
Bot::Bot(const StandIn::Server& server, const std::string& ticket) {
    const Task<> connecting = Connection.ConnectAsync(StandIn::Host, server.GamePort());
    WaitFor([this] { return Connection.IsConnected(); });
    Do(Messages::Handshake(Messages::ProtocolVersion, ticket));
}

// Clearing after Send loses no reply, since bodies wait in the Incoming queue until Listen moves
// them.
void Bot::Do(const Frame& frame) {
    Connection.Send(frame);
    _heard.clear();
    Listen();
}

void Bot::Listen() {
    // The server answers in order, so the pong comes after everything else.
    Connection.Send(Messages::Ping(0));
    WaitFor([this] {
        // Read before the queue is drained: if the connection ends during the draining, another
        // round still collects the last bodies.
        const bool ended = !Connection.IsConnected();
        while (std::optional<Body> body = Connection.Incoming().TryDequeue()) {
            if (PacketReader(*body).Opcode() == Opcode::Pong) return true;
            _heard.push_back(std::move(*body));
        }
        return ended;
    });
}

// Searches from the newest body backwards and returns a reader placed at its first field. All
// calls share _reader, so finish with one result before calling Last or Do again.
PacketReader& Bot::Last(Opcode opcode) {
    for (auto body = _heard.rbegin(); body != _heard.rend(); ++body) {
        if (_reader.emplace(*body).Opcode() == opcode) return *_reader;
    }
    throw std::runtime_error("No " + ToString(opcode) + " came.");
}

bool Bot::Heard(Opcode opcode) const {
    return std::ranges::any_of(_heard, [opcode](const Body& body) { return PacketReader(body).Opcode() == opcode; });
}

// Asks Heard first because Last throws when no such message came.
std::string Bot::Notice() {
    return Heard(Opcode::SystemMessage) ? ItemMessages::ReadSystemMessage(Last(Opcode::SystemMessage)).Key : "";
}

}  // namespace Tessaril::Testing
