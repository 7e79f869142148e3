/*
 * A server for a single client on the loopback address, with which tests can play the far end of a
 * plain or TLS connection. The constructor already listens, so a client may connect before Accept
 * is called. Accept picks up that client, StartTls may then wrap the connection, and Read and
 * Write use the TLS session once it exists. The calls block, so the client has to make progress
 * elsewhere, for instance on another thread. Failed steps mostly surface as exceptions through
 * Check.
 */
#include "tests/shared/loopback_server.h"

#include <stdexcept>
#include <utility>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tessaril::Testing {
namespace {

constexpr int PatienceSeconds = 60;

void Check(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("loopback server: ") + step + " failed");
}

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

// A listening socket counts as readable once a connection is waiting. poll returns 0 when time
// runs out, so that fails the check as well.
void AwaitReadable(int socket) {
    pollfd waited{.fd = socket, .events = POLLIN};
    Check(poll(&waited, 1, PatienceSeconds * 1000) == 1, "waiting");
}

}  // namespace

Certificate::Certificate(const std::string& hostName)
    : _key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free), _certificate(X509_new(), X509_free) {
    constexpr long Hour = 3600;
    X509* certificate = _certificate.get();
    // Starts an hour in the past, so the certificate is already valid when a client looks at it.
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), Hour);
    X509_set_pubkey(certificate, _key.get());

    // This points into the certificate, so entries added here change it directly and nothing needs
    // freeing. Using the same name as issuer makes the certificate self-signed.
    X509_NAME* subject = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, Base::AsBytes("Test").data(), -1, -1, 0);
    X509_set_issuer_name(certificate, subject);

    // Clients match the host name against this extension, not against the subject.
    const std::shared_ptr<X509_EXTENSION> name(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + hostName).c_str()), X509_EXTENSION_free);
    X509_add_ext(certificate, name.get(), -1);
    // Signing comes last because the signature covers all the fields set above.
    Check(X509_sign(certificate, _key.get(), EVP_sha256()) > 0, "signing");
}

std::string Certificate::Pem() const {
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), _certificate.get());
    // The pending count is the exact length of the text, taken before reading empties the buffer.
    std::string pem(BIO_ctrl_pending(memory.get()), '\0');
    BIO_read(memory.get(), pem.data(), static_cast<int>(pem.size()));
    return pem;
}

LoopbackServer::LoopbackServer() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Port 0 lets the system pick a free one, which getsockname reports after the bind.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    Check(bind(_listener, reinterpret_cast<sockaddr*>(&address), size) == 0, "bind");
    // A backlog of 0 leaves room for exactly one waiting connection.
    Check(listen(_listener, 0) == 0, "listen");
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
    for (const int socket : {_peer, _filler, _listener}) {
        // Skips sockets that are not open, including a peer that HangUp has already closed and set
        // to -1.
        if (socket >= 0) close(socket);
    }
}

void LoopbackServer::Accept() {
    AwaitReadable(_listener);
    _peer = accept(_listener, nullptr, nullptr);
    const int on = 1;
    const timeval patience{.tv_sec = PatienceSeconds};
    // Sends small writes at once instead of holding them back to be joined.
    setsockopt(_peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A silent client makes recv fail after the patience runs out, so Read throws instead of
    // hanging.
    setsockopt(_peer, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
}

bool LoopbackServer::StartTls(const Certificate& certificate) {
    const std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    // Session tickets and alerts could be written to a client that has left, and OpenSSL would raise SIGPIPE.
    SSL_CTX_set_num_tickets(context.get(), 0);
    // Read then sees a client that leaves without closing TLS properly as an ordinary end.
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    SSL_CTX_use_certificate(context.get(), certificate._certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), certificate._key.get());

    // The session keeps its own reference to the context, which may therefore go out of scope
    // here.
    _tls.reset(SSL_new(context.get()), SSL_free);
    SSL_set_fd(_tls.get(), _peer);
    // A failed handshake is returned, not thrown, so a test can expect a client to refuse the
    // certificate.
    return SSL_accept(_tls.get()) == 1;
}

std::string LoopbackServer::RequestedName() const {
    const char* name = SSL_get_servername(_tls.get(), TLSEXT_NAMETYPE_host_name);
    return name != nullptr ? name : "";
}

void LoopbackServer::Write(Base::ByteSpan bytes) {
    const ssize_t written = _tls ? SSL_write(_tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                                 : send(_peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    // A plain == would convert a result of -1 to a huge unsigned number; cmp_equal compares the
    // true values.
    Check(std::cmp_equal(written, bytes.size()), "writing");
}

// Gathers pieces until count bytes have come. If the client closes earlier, the result is shorter,
// possibly empty.
Base::Bytes LoopbackServer::Read(std::size_t count) {
    Base::Bytes bytes(count);
    std::size_t filled = 0;
    while (filled < count) {
        const std::span rest = std::span(bytes).subspan(filled);
        const ssize_t read = _tls ? SSL_read(_tls.get(), rest.data(), static_cast<int>(rest.size()))
                                  : recv(_peer, rest.data(), rest.size(), 0);
        Check(read >= 0, "reading");
        if (read == 0) break;
        filled += static_cast<std::size_t>(read);
    }
    bytes.resize(filled);
    return bytes;
}

void LoopbackServer::HangUp() {
    // Closes the socket without a TLS farewell, so the client sees the connection simply end.
    close(std::exchange(_peer, -1));
}

void LoopbackServer::StopAnswering() {
    // Takes up the one waiting place itself, so further clients get no reply to their attempt to
    // connect. A later Accept would pick up this filler first.
    const sockaddr_in address = Loopback(_port);
    _filler = socket(AF_INET, SOCK_STREAM, 0);
    Check(connect(_filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
    // Returns only when the filler is really in the queue.
    AwaitReadable(_listener);
}

}  // namespace Tessaril::Testing
