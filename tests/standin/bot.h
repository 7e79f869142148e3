#pragma once

#include <optional>

#include "base/json.h"
#include "shared/network/tcp_game_client.h"
#include "shared/protocol/packet_reader.h"
#include "tools/standin/standin.h"

namespace Tessaril::Testing {

struct Answer {
    int Status = 0;  ///< 0 when the connection failed.
    Base::Json Body{};
};

/// A GET, or a POST when there is a body.
Answer Ask(const StandIn::Server& server, const std::string& path, const std::string& token = {},
           const std::optional<std::string>& body = {});

std::string SignIn(const StandIn::Server& server, std::string_view email = StandIn::DemoEmail);
std::string TicketFor(const StandIn::Server& server, std::int64_t character,
                      std::string_view email = StandIn::DemoEmail);

/// A bare game client, which has sent its handshake.
class Bot {
public:
    Bot(const StandIn::Server& server, const std::string& ticket);

    /// Sends, and waits for all that the server has to say about it.
    void Do(const Shared::Frame& frame);
    /// Waits for all that the server has sent so far, or for the end of the connection.
    void Listen();

    /// The latest message of that kind since the last `Do`. Raises when there is none.
    Shared::PacketReader& Last(Shared::Opcode opcode);
    bool Heard(Shared::Opcode opcode) const;
    /// The key of the latest notice since the last `Do`, else empty.
    std::string Notice();

    Shared::TcpGameClient Connection;

private:
    std::vector<Shared::Body> _heard;
    std::optional<Shared::PacketReader> _reader;
};

}  // namespace Tessaril::Testing
