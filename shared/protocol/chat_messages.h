#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

enum class ChatChannel : std::uint8_t { Local, Private, Guild };

struct ChatLine {
    ChatChannel Channel = ChatChannel::Local;
    std::int64_t SpeakerId = 0;  ///< Below 0 for a line of the system.
    std::string Speaker{};
    std::string Text{};

    bool operator==(const ChatLine&) const = default;
};

struct ChatPayload {
    ChatChannel Channel = ChatChannel::Local;
    std::string Text{};

    bool operator==(const ChatPayload&) const = default;
};

namespace ChatMessages {

/// Of a cleaned text, in UTF-16 units.
inline constexpr int MaxLength = 160;

// Client to server.

Frame Say(ChatChannel channel, std::string_view text);
/// Rejects every channel but `Local`: whispers and guild chat have messages of their own.
ChatPayload ReadSay(PacketReader& r);

// Server to client.

Frame Line(const ChatLine& line);
ChatLine ReadLine(PacketReader& r);

/// Cleans a text for sending: each run of white space and control characters becomes one space, invisible and broken
/// characters go, and the result is trimmed and cut to `MaxLength`.
std::string Sanitize(std::string_view text);

/// Whether the character has no width of its own, or changes the direction of the text around it.
bool IsInvisible(char32_t character);

}  // namespace ChatMessages

}  // namespace Tessaril::Shared
