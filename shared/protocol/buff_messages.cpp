/*
 * Sends the player's active effects as one nested list and rebuilds them on the other side.
 * `Status` writes the effects, each with its own list of stats, and both levels are cut to 255
 * entries to fit an 8-bit list. Stat values travel as whole thousandths.
 */
#include "shared/protocol/buff_messages.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "shared/protocol/packet_writer.h"
#include "shared/protocol/wire_values.h"

namespace Tessaril::Shared {

// One negative modifier is enough, even among positive ones; an effect without stats is no debuff.
bool ActiveEffect::IsDebuff() const {
    return std::ranges::any_of(Stats, [](const StatModifier& stat) { return stat.Value < 0; });
}

namespace BuffMessages {
namespace {

// Shared by both directions: 0.15 is sent as 150 and read back as 0.15. Anything finer than a
// thousandth is lost.
constexpr double StatScale = 1000;

void WriteStat(PacketWriter& w, const StatModifier& stat) {
    w.WriteString(stat.Name).WriteInt32(RoundToInt(stat.Value * StatScale));
}

StatModifier ReadStat(PacketReader& r) {
    return {.Name = r.ReadString(), .Value = r.ReadInt32() / StatScale};
}

void WriteEffect(PacketWriter& w, const ActiveEffect& effect) {
    w.WriteString(effect.Id).WriteInt32(effect.RemainingMs).WriteList8(Wire::First255(effect.Stats), WriteStat);
}

ActiveEffect ReadEffect(PacketReader& r) {
    ActiveEffect effect{.Id = r.ReadString(), .RemainingMs = r.ReadInt32()};
    for (StatModifier& stat : r.ReadList8(ReadStat)) {
        // A name that repeats takes the later value and keeps its first place.
        const auto earlier = std::ranges::find(effect.Stats, stat.Name, &StatModifier::Name);
        // Sent as speed 0.1, armor 5, speed 0.2, the stats end up as speed 0.2, armor 5.
        if (earlier != effect.Stats.end()) {
            earlier->Value = stat.Value;
        } else {
            effect.Stats.push_back(std::move(stat));
        }
    }
    return effect;
}

}  // namespace

Frame Status(std::span<const ActiveEffect> effects) {
    return PacketWriter(Opcode::BuffStatus).WriteList8(Wire::First255(effects), WriteEffect).ToArray();
}

std::vector<ActiveEffect> ReadStatus(PacketReader& r) {
    return r.ReadList8(ReadEffect);
}

}  // namespace BuffMessages
}  // namespace Tessaril::Shared
