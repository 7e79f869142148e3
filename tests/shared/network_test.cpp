/*
 * Checks how frames are cut from a stream, and how the TCP client connects, sends, receives and
 * ends against a far end on a loopback port. The framing tests read from memory and need no
 * socket. The client's calls give tasks, which Finish drives to their end by running the main
 * thread's posted work, and FailureOf turns an expected error into its text. Link pairs a
 * connected client with its accepted far end. The TLS fixture instead has to name the accepted
 * certificate before it connects.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <thread>

#include <gtest/gtest.h>

#include "base/main_thread.h"
#include "shared/network/tcp_game_client.h"
#include "shared/protocol/messages.h"
#include "tests/base/temp_folder.h"
#include "tests/shared/loopback_server.h"
#include "tests/shared/memory_stream.h"
#include "tests/shared/wire_bytes.h"

namespace Tessaril::Shared {
namespace {

using namespace std::chrono_literals;
using Testing::Certificate;
using Testing::LoopbackServer;

/// So long that a test which depends on this time-out fails instead.
const TcpGameClientOptions Patient{.ConnectTimeout = 1h};

template <typename Condition>
void WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // RunPosted comes before each look at the condition, so a task that needs this thread to
    // finish gets its turn.
    for (MainThread::RunPosted(); !condition(); MainThread::RunPosted()) {
        // The type matters: a logic_error is no runtime_error, so a test that expects the latter
        // cannot take a hung wait for its failure.
        if (std::chrono::steady_clock::now() > deadline) throw std::logic_error("waited in vain");
        std::this_thread::sleep_for(1ms);
    }
}

void Finish(Task<> task) {
    WaitUntil([&] { return task.Done(); });
    task.Result();
}

template <typename Error>
std::string FailureOf(Task<> task) {
    return ErrorText<Error>([&] { Finish(std::move(task)); });
}

std::string TimeoutText(const std::string& host, int port) {
    return "Tempo esgotado ao conectar em " + host + ":" + std::to_string(port) + ".";
}

/// A connected client and the far end of its connection.
struct Link {
    explicit Link(const TcpGameClientOptions& options = Patient) : Client(options) {
        // The connect can end before Accept is called, because the system completes it from the
        // listener's queue.
        Finish(Client.ConnectAsync("127.0.0.1", Server.Port()));
        Server.Accept();
    }

    /// Waits for the connection to end, and gives all that was received.
    std::vector<Body> ReceivedUntilClosed() {
        WaitUntil([this] { return !Client.IsConnected(); });
        std::vector<Body> bodies;
        while (auto body = Client.Incoming().TryDequeue()) bodies.push_back(std::move(*body));
        return bodies;
    }

    // Declared before the client and so destroyed after it: the client shuts down while its far
    // end still exists.
    LoopbackServer Server;
    TcpGameClient Client;
};

TEST(PacketFraming, CutsBodiesWhateverTheSizeOfTheReads) {
    // Two frames, with bodies of 2 and 5 bytes. The second is exactly at the limit of 5, so the
    // limit itself is allowed, and the end that follows a whole frame is no error but gives
    // nullopt.
    const Bytes bytes = Hex("0200 1800  0500 5a00 0100'x'");
    for (std::size_t chunk = 1; chunk <= bytes.size(); ++chunk) {
        MemoryStream stream(bytes, chunk);
        EXPECT_EQ(stream.ReadPacket(5), Hex("1800"));
        EXPECT_EQ(stream.ReadPacket(5), Hex("5a00 0100'x'"));
        EXPECT_EQ(stream.ReadPacket(5), std::nullopt);
    }
}

TEST(PacketFraming, SaysWhatIsWrongWithAFrame) {
    // A length of 1 is too short for the two-byte opcode, and 6 is over the limit. The 0600 case
    // has no body at all and still reports the size, so the length is checked before the body is
    // read.
    const std::pair<const char*, const char*> cases[] = {
        {"0100 00", "Tamanho de pacote inválido: 1 (limite 5)."}, {"0600", "Tamanho de pacote inválido: 6 (limite 5)."},
        {"02", "Conexão encerrada no meio de um pacote."},        {"0200", "Conexão encerrada no meio de um pacote."},
        {"0200 18", "Conexão encerrada no meio de um pacote."},
    };
    for (const auto& [listing, text] : cases) {
        const Bytes bytes = Hex(listing);
        MemoryStream stream(bytes, 1);
        EXPECT_EQ(ErrorText<std::runtime_error>([&] { stream.ReadPacket(5); }), text) << listing;
    }
}

TEST(TcpGameClientThreads, ReceivesAFrameSplitAtEveryByte) {
    Link link;
    const Frame frame = Messages::HandshakeResult(true, 7);
    const auto expectFrame = [&] {
        std::optional<Body> body;
        WaitUntil([&] { return (body = link.Client.Incoming().TryDequeue()).has_value(); });
        EXPECT_EQ(body, Copy(frame.Body()));
    };

    for (std::size_t split = 1; split < frame.Data().size(); ++split) {
        // A whole frame leads in the same segment: once it is out, the client has met the first piece on its own.
        Bytes first = Copy(frame.Data());
        first.insert(first.end(), frame.Data().begin(), frame.Data().begin() + std::ptrdiff_t(split));
        link.Server.Write(first);
        expectFrame();
        link.Server.Write(frame.Data().subspan(split));
        expectFrame();
    }
    EXPECT_TRUE(link.Client.IsConnected());
    EXPECT_EQ(link.Client.DisconnectReason(), std::nullopt);
}

TEST(TcpGameClientThreads, ABrokenStreamLosesTheConnectionAndKeepsEarlierBodies) {
    struct Case {
        const char* Ending;
        bool ServerHangsUp;
    };
    // With a limit of 8, the lengths 0, 1 and 9 are all out of range. The empty ending is a
    // hang-up between frames, which counts as a lost connection too.
    const Case cases[] = {
        {"0000", false},      {"0100 18", false}, {"0900", false},  // Bad lengths.
        {"0200 4b04", false},                                       // A disconnect notice without its reason.
        {"", true},           {"03", true},       {"0300", true},  {"0300 4b04", true},
    };
    for (const auto& [ending, serverHangsUp] : cases) {
        SCOPED_TRACE(ending);
        Link link({.ConnectTimeout = 1h, .MaxServerBodySize = 8});
        // The good frame in front, opcode 1062 (2604), must still reach the queue. In the cases
        // without a hang-up the server stays connected, so the client has to end the connection
        // itself.
        link.Server.Write(Hex(std::string("0200 2604") + ending));
        if (serverHangsUp) link.Server.HangUp();

        EXPECT_EQ(link.ReceivedUntilClosed(), std::vector<Body>{Hex("2604")});
        EXPECT_EQ(link.Client.DisconnectReason(), DisconnectReason::ConnectionLost);
    }
}

TEST(TcpGameClientThreads, TheFirstDisconnectReasonWins) {
    Link link;
    // Two notices, with the reasons 15 and 16, then a hang-up and a disposal: four causes that
    // could each set the reason, and the first must stay. Both bodies still reach the queue.
    link.Server.Write(Hex("0300 4b04 0f  0300 4b04 10"));
    link.Server.HangUp();

    EXPECT_EQ(link.ReceivedUntilClosed(), (std::vector{Hex("4b04 0f"), Hex("4b04 10")}));
    link.Client.Dispose();
    EXPECT_EQ(link.Client.DisconnectReason(), DisconnectReason::Kicked);
}

TEST(TcpGameClientThreads, DisposingClosesTheSocketAndRefusesFurtherFrames) {
    Link link;
    Finish(link.Client.SendAsync(Messages::Logout()));
    link.Client.Dispose();

    EXPECT_FALSE(link.Client.IsConnected());
    EXPECT_THROW(Finish(link.Client.SendAsync(Messages::Logout())), OperationCanceledError);
    link.Client.Send(Messages::Logout());
    // Asks for more than can come, so Read returns at the close. The one Logout frame shows that
    // the two later sends put nothing on the wire.
    EXPECT_EQ(link.Server.Read(100), Hex("0200 1800"));
    EXPECT_EQ(link.Client.DisconnectReason(), DisconnectReason::ClientClosed);
}

TEST(TcpGameClientThreads, ConcurrentSendersKeepTheirOrderAndNeverInterleave) {
    constexpr int Senders = 4;
    constexpr int FramesEach = 60;
    // Far more than the socket's buffers hold, so that writes complete in pieces.
    const auto frame = [](int sender, int index) {
        // The letter tells the sender and the length tells the index, so each frame is distinct.
        // The longest text, 60059 bytes, still fits its two-byte length.
        return Messages::DevCommand(std::string(60000 + index, static_cast<char>('a' + sender)));
    };

    Link link;
    std::vector<std::jthread> threads;
    for (int sender = 0; sender < Senders; ++sender) {
        threads.emplace_back([&, sender] {
            for (int index = 0; index < FramesEach; ++index) link.Client.Send(frame(sender, index));
        });
    }
    // Destroying the jthreads joins them. Nothing has been read by then, so Send must queue its
    // frames and not wait for the peer, or this would hang.
    threads.clear();

    std::vector<int> received(Senders);
    for (int i = 0; i < Senders * FramesEach; ++i) {
        const Bytes header = link.Server.Read(2);
        const Bytes body = link.Server.Read(header.at(0) + 256U * header.at(1));
        const int sender = body.at(4) - 'a';
        ASSERT_TRUE(body == Copy(frame(sender, received.at(sender)++).Body())) << "frame " << i;
    }
}

TEST(TcpGameClientThreads, AWriteBlockedByThePeerFailsWhenEitherSideCloses) {
    for (const bool peerCloses : {true, false}) {
        Link link;
        const Frame big = Messages::DevCommand(std::string(60000, 'x'));
        // About 30 MB that the server does not read, so the last frame is still waiting its turn
        // when one side closes.
        for (int i = 0; i < 500; ++i) link.Client.Send(big);
        Task<> last = link.Client.SendAsync(big);
        link.Server.Read(1);

        if (peerCloses) {
            link.Server.HangUp();
        } else {
            link.Client.Dispose();
        }
        EXPECT_THROW(Finish(std::move(last)), std::runtime_error);
        EXPECT_EQ(link.Client.DisconnectReason(),
                  peerCloses ? DisconnectReason::ConnectionLost : DisconnectReason::ClientClosed);
    }
}

TEST(TcpGameClientThreads, AFailedConnectRecordsNoReasonAndSpendsTheClient) {
    TcpGameClient client(Patient);
    // Nothing can listen on port 0.
    EXPECT_EQ(FailureOf<IoError>(client.ConnectAsync("127.0.0.1", 0)), "Connection refused");
    EXPECT_EQ(client.DisconnectReason(), std::nullopt);
    EXPECT_EQ(FailureOf<InvalidOperationError>(client.SendAsync(Messages::Logout())), "Cliente não conectado.");
    // A failed attempt still uses the client up, so another try needs a new object.
    EXPECT_EQ(FailureOf<InvalidOperationError>(client.ConnectAsync("127.0.0.1", 0)), "Cliente já conectado.");

    EXPECT_THROW(Finish(TcpGameClient().ConnectAsync("127.0.0.1", 65536)), ArgumentOutOfRangeError);
    EXPECT_THROW(Finish(TcpGameClient(Patient).ConnectAsync("", 1)), IoError);
}

TEST(TcpGameClientThreads, TriesEachAddressOfAName) {
    LoopbackServer server;
    TcpGameClient client({.ConnectTimeout = 1h, .LookUpHost = [](const std::string&) {
                              return std::vector<std::string>{"127.0.0.2", "127.0.0.1"};
                          }});
    Finish(client.ConnectAsync("game.test", server.Port()));
    EXPECT_TRUE(client.IsConnected());
}

TEST(TcpGameClientThreads, AnUnansweredConnectEndsByTimeOutStopOrDisposal) {
    LoopbackServer server;
    server.StopAnswering();
    const std::string timedOut = TimeoutText("127.0.0.1", server.Port());

    TcpGameClient hasty({.ConnectTimeout = 30ms});
    EXPECT_EQ(FailureOf<TimeoutError>(hasty.ConnectAsync("127.0.0.1", server.Port())), timedOut);
    EXPECT_EQ(hasty.DisconnectReason(), std::nullopt);

    TcpGameClient stopped(Patient);
    std::stop_source stop;
    Task<> connecting = stopped.ConnectAsync("127.0.0.1", server.Port(), stop.get_token());
    stop.request_stop();
    // A stop is reported as a time-out, with the same text, though the hour of Patient has not
    // passed.
    EXPECT_EQ(FailureOf<TimeoutError>(std::move(connecting)), timedOut);

    auto disposed = std::make_unique<TcpGameClient>(Patient);
    connecting = disposed->ConnectAsync("127.0.0.1", server.Port());
    disposed.reset();
    EXPECT_THROW(Finish(std::move(connecting)), OperationCanceledError);
}

TEST(TcpGameClientThreads, AStuckNameLookupHoldsUpNeitherTheTimeOutNorDisposal) {
    std::promise<void> release;
    // Shared ownership, because a lookup may still be running when this test has left; the lambda
    // holds its own copies of the counter's pointer and the future.
    auto stuck = std::make_shared<std::atomic<int>>(0);
    const auto lookUp = [stuck, released = release.get_future().share()](const std::string&) {
        ++*stuck;
        released.wait();
        return std::vector<std::string>{"127.0.0.1"};
    };

    TcpGameClient hasty({.ConnectTimeout = 30ms, .LookUpHost = lookUp});
    EXPECT_EQ(FailureOf<TimeoutError>(hasty.ConnectAsync("slow.test", 1)), TimeoutText("slow.test", 1));

    auto disposed = std::make_unique<TcpGameClient>(TcpGameClientOptions{.ConnectTimeout = 1h, .LookUpHost = lookUp});
    Task<> connecting = disposed->ConnectAsync("slow.test", 1);
    // The first client's lookup is still blocked and has counted 1, so 2 means that the second has
    // begun.
    WaitUntil([&] { return *stuck == 2; });
    disposed.reset();
    EXPECT_THROW(Finish(std::move(connecting)), OperationCanceledError);
    release.set_value();
}

class TcpGameClientTlsThreads : public testing::Test {
protected:
    // The environment belongs to the whole process, so the setting would leak into later tests.
    ~TcpGameClientTlsThreads() override { unsetenv("SSL_CERT_FILE"); }

    void Trust(const Certificate& certificate) const {
        const std::string path = _folder / "trusted.pem";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // OpenSSL is pointed at it. Call this before Connect.
        std::ofstream(path) << certificate.Pem();
        setenv("SSL_CERT_FILE", path.c_str(), 1);
    }

    /// Connects to "localhost", which presents `certificate`.
    Task<> Connect(const Certificate& certificate) {
        Task<> connecting = _client.ConnectAsync("localhost", _server.Port());
        _server.Accept();
        // Blocks this thread, so the client's half of the handshake has to run without posted
        // work. The result goes unread because the refusal tests expect the handshake to break
        // off.
        _server.StartTls(certificate);
        return connecting;
    }

    Testing::TempFolder _folder;
    LoopbackServer _server;
    TcpGameClient _client{{.UseTls = true, .ConnectTimeout = 1h}};
};

TEST_F(TcpGameClientTlsThreads, TalksToATrustedServerOfTheRightName) {
    const Certificate certificate("localhost");
    Trust(certificate);
    Finish(Connect(certificate));
    EXPECT_EQ(_server.RequestedName(), "localhost");

    _client.Send(Messages::Logout());
    EXPECT_EQ(_server.Read(4), Hex("0200 1800"));
    _server.Write(Messages::Disconnect(DisconnectReason::Idle).Data());
    _server.HangUp();
    WaitUntil([this] { return !_client.IsConnected(); });
    EXPECT_EQ(_client.DisconnectReason(), DisconnectReason::Idle);
}

TEST_F(TcpGameClientTlsThreads, RefusesACertificateForAnotherName) {
    const Certificate certificate("other.test");
    Trust(certificate);
    EXPECT_TRUE(FailureOf<IoError>(Connect(certificate)).starts_with("certificate verify failed"));
    EXPECT_FALSE(_client.IsConnected());
}

TEST_F(TcpGameClientTlsThreads, RefusesAnUntrustedCertificate) {
    // The two certificates have the same name but different keys, so the name matches and only the
    // trust is missing.
    Trust(Certificate("localhost"));
    EXPECT_TRUE(FailureOf<IoError>(Connect(Certificate("localhost"))).starts_with("certificate verify failed"));
}

TEST_F(TcpGameClientTlsThreads, TheTimeOutBoundsTheHandshake) {
    // The system completes the TCP connect, and nobody answers the greeting.
    TcpGameClient client({.UseTls = true, .ConnectTimeout = 200ms});
    EXPECT_EQ(FailureOf<TimeoutError>(client.ConnectAsync("127.0.0.1", _server.Port())),
              TimeoutText("127.0.0.1", _server.Port()));
}

}  // namespace
}  // namespace Tessaril::Shared
