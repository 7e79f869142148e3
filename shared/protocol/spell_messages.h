#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"
#include "shared/rules/plan_benefits.h"

namespace Tessaril::Shared {

/// The class data of the player's own character.
struct PlayerInfo {
    std::string ClassId{};
    std::vector<std::string> KnownSpells{};
    std::vector<std::string> SubclassOptions{};  ///< Empty when there is no choice to make now.
    bool Premium = false;
    PremiumPlan Plan = PremiumPlan::None;

    bool operator==(const PlayerInfo&) const = default;
};

struct CastSpellPayload {
    std::string SpellId{};
    std::int64_t TargetId = 0;

    bool operator==(const CastSpellPayload&) const = default;
};

struct SpellEffectPayload {
    std::int64_t CasterId = 0;
    std::string SpellId{};
    std::int64_t TargetId = 0;

    bool operator==(const SpellEffectPayload&) const = default;
};

/// Spells and classes. Target id 0 means no target.
namespace SpellMessages {

// Client to server.

Frame CastSpell(std::string_view spellId, std::int64_t targetId);
CastSpellPayload ReadCastSpell(PacketReader& r);

Frame ChooseSubclass(std::string_view classId);
std::string ReadChooseSubclass(PacketReader& r);

// Server to client.

Frame SpellEffect(std::int64_t casterId, std::string_view spellId, std::int64_t targetId);
SpellEffectPayload ReadSpellEffect(PacketReader& r);

Frame PlayerInfo(const Shared::PlayerInfo& info);
Shared::PlayerInfo ReadPlayerInfo(PacketReader& r);

}  // namespace SpellMessages

}  // namespace Tessaril::Shared
