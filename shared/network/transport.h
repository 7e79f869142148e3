#pragma once

#include <cstdint>
#include <string>

#include "base/event.h"
#include "shared/protocol/disconnect_reason.h"
#include "shared/protocol/frame.h"

namespace Tessaril::Shared {

/// One client, as the game server sees it.
class IConnection {
public:
    virtual ~IConnection() = default;

    virtual std::int64_t Id() const = 0;
    virtual bool IsConnected() const = 0;
    virtual std::string RemoteAddress() const = 0;
    virtual void Send(Frame frame) = 0;
    virtual void Disconnect(DisconnectReason reason) = 0;
};

/// The game server's end of the transport.
class ITransportListener {
public:
    virtual ~ITransportListener() = default;

    virtual Event<IConnection&>& Connected() = 0;
    virtual Event<IConnection&, BodyView>& PacketReceived() = 0;
    virtual Event<IConnection&, DisconnectReason>& Disconnected() = 0;

    virtual void Start(int port) = 0;
    virtual void Stop() = 0;
};

}  // namespace Tessaril::Shared
