#pragma once

#include <memory>

#include "shared/network/transport.h"
#include "tools/standin/fwd.h"

namespace Tessaril::StandIn {

/// Game connections on loopback. The events are raised on its own thread. A connection may be used from any thread
/// until its `Disconnected` event has returned, or until `Stop`.
class TcpListener final : public ITransportListener {
public:
    TcpListener();
    ~TcpListener() override;

    Event<IConnection&>& Connected() override;
    Event<IConnection&, BodyView>& PacketReceived() override;
    Event<IConnection&, DisconnectReason>& Disconnected() override;

    /// Port 0 takes a free one.
    void Start(int port) override;
    /// Raises no further event.
    void Stop() override;
    int Port() const;

    // What a sound server never does to one of these connections.
    static void SendRaw(IConnection& connection, ByteSpan bytes);
    static void Drop(IConnection& connection);

private:
    class Connection;
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Tessaril::StandIn
