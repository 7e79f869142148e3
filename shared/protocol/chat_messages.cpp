/*
 * Carries chat in both directions and holds the rules for cleaning its text. `Say` and `ReadSay`
 * handle what a player types, `Line` and `ReadLine` what is shown. None of the four calls
 * `Sanitize`, so the caller decides when a text is cleaned.
 */
#include "shared/protocol/chat_messages.h"

#include "base/text.h"
#include "base/unicode.h"
#include "shared/protocol/packet_writer.h"

namespace Tessaril::Shared::ChatMessages {

Frame Say(ChatChannel channel, std::string_view text) {
    return PacketWriter(Opcode::Chat).WriteEnum(channel).WriteString(text).ToArray();
}

// `Local` is the lowest channel, so as an upper limit it admits nothing else.
ChatPayload ReadSay(PacketReader& r) {
    return {.Channel = r.ReadEnumUpTo(ChatChannel::Local, "Canal de chat inválido."), .Text = r.ReadString()};
}

Frame Line(const ChatLine& line) {
    return PacketWriter(Opcode::ChatMessage)
        .WriteEnum(line.Channel)
        .WriteInt64(line.SpeakerId)
        .WriteString(line.Speaker)
        .WriteString(line.Text)
        .ToArray();
}

ChatLine ReadLine(PacketReader& r) {
    return {
        .Channel = r.ReadEnum<ChatChannel>(),
        .SpeakerId = r.ReadInt64(),
        .Speaker = r.ReadString(),
        .Text = r.ReadString(),
    };
}

std::string Sanitize(std::string_view text) {
    std::string cleaned;
    bool pendingSpace = false;
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t start = offset;
        const char32_t character = Unicode::Next(text, offset);
        const std::string_view bytes = text.substr(start, offset - start);

        if (Unicode::IsWhiteSpace(character) || Unicode::IsControl(character)) {
            // A space is only noted here and written before the next kept character. Leading space
            // therefore vanishes, and an invisible character between two spaces does not double
            // them.
            pendingSpace = !cleaned.empty();
        } else if (!IsInvisible(character) && Text::IsValid(bytes)) {
            if (pendingSpace) cleaned += ' ';
            cleaned += bytes;
            pendingSpace = false;
        }
    }
    // Trimming comes after the cut, because the cut can leave a space at the end.
    return std::string(Text::TrimEnd(Text::Left(cleaned, MaxLength)));
}

// Both ends of a range count. U+200D, the zero-width joiner, is among them, so an emoji joined
// from several falls apart into its pieces.
bool IsInvisible(char32_t character) {
    const auto within = [character](char32_t first, char32_t last) { return character >= first && character <= last; };
    return within(0x200B, 0x200F) || within(0x202A, 0x202E) || within(0x2060, 0x2069) || character == 0xFEFF ||
           character == 0x00AD;
}

}  // namespace Tessaril::Shared::ChatMessages
