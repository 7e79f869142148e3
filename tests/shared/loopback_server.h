#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

#include "base/bytes.h"

namespace Tessaril::Testing {

/// A fresh key with a certificate that it signed itself.
class Certificate {
public:
    explicit Certificate(const std::string& hostName);

    std::string Pem() const;

private:
    friend class LoopbackServer;

    std::shared_ptr<EVP_PKEY> _key;
    std::shared_ptr<X509> _certificate;
};

/// The far end of one connection, on a free loopback port. Its calls block, and give up after a generous time.
class LoopbackServer {
public:
    LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer();

    int Port() const { return _port; }

    void Accept();
    /// After `Accept`; false when the client breaks the handshake off.
    bool StartTls(const Certificate& certificate);
    /// The server name that the client gave in the TLS handshake.
    std::string RequestedName() const;

    void Write(Base::ByteSpan bytes);
    /// Fewer than `count` bytes when the client closes first.
    Base::Bytes Read(std::size_t count);
    void HangUp();

    /// Fills the queue of waiting connections, so that the next connect gets no answer at all.
    void StopAnswering();

private:
    int _listener;
    int _port = 0;
    int _peer = -1;
    int _filler = -1;
    std::shared_ptr<SSL> _tls;
};

}  // namespace Tessaril::Testing
