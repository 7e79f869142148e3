/*
 * Sends the complete list of timed events and reads it back. `List` hands each event to
 * `WriteEvent`, and `ReadList` rebuilds it through `ReadEvent`, which must take the fields in the
 * order written. The two bonus multipliers travel as whole hundredths.
 */
#include "shared/protocol/event_messages.h"

#include "base/numbers.h"
#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared::EventMessages {
namespace {

// Single precision on both sides: a double product may round to the other neighbour.
constexpr float BonusScale = 100;

// A bonus of 1.5 goes out as 150, and 1.234 as 123, which comes back as 1.23. The quest ids are
// cut to 255 because their list is an 8-bit one.
void WriteEvent(PacketWriter& w, const EventView& event) {
    w.WriteString(event.Id)
        .WriteString(event.NameKey)
        .WriteString(event.DescriptionKey)
        .WriteString(event.Art)
        .WriteInt64(event.Start)
        .WriteInt64(event.End)
        .WriteBool(event.Open)
        .WriteBool(event.AnnounceLogin)
        .WriteBool(event.AnnouncePopup)
        .WriteInt32(RoundToInt(event.XpBonus * BonusScale))
        .WriteInt32(RoundToInt(event.DropBonus * BonusScale))
        .WriteString(event.Screen)
        .WriteList8(Wire::First255(event.Quests), &PacketWriter::WriteString);
}

// The integer becomes a float before the division, which keeps the fraction: 150 gives 1.5, where
// whole numbers would give 1.
EventView ReadEvent(PacketReader& r) {
    return {
        .Id = r.ReadString(),
        .NameKey = r.ReadString(),
        .DescriptionKey = r.ReadString(),
        .Art = r.ReadString(),
        .Start = r.ReadInt64(),
        .End = r.ReadInt64(),
        .Open = r.ReadBool(),
        .AnnounceLogin = r.ReadBool(),
        .AnnouncePopup = r.ReadBool(),
        .XpBonus = static_cast<float>(r.ReadInt32()) / BonusScale,
        .DropBonus = static_cast<float>(r.ReadInt32()) / BonusScale,
        .Screen = r.ReadString(),
        .Quests = r.ReadList8(&PacketReader::ReadString),
    };
}

}  // namespace

// The events use a 16-bit list, so they are not cut to 255 as their quest ids are.
Frame List(std::span<const EventView> events) {
    return PacketWriter(Opcode::EventList).WriteList16(events, WriteEvent).ToArray();
}

std::vector<EventView> ReadList(PacketReader& r) {
    return r.ReadList16(ReadEvent);
}

}  // namespace Tessaril::Shared::EventMessages
