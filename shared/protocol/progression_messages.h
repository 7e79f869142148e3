#pragma once

#include <cstdint>
#include <vector>

#include "shared/definitions/enums.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"

namespace Tessaril::Shared {

struct AttributeView {
    AttributeType Type = AttributeType::Strength;  ///< As sent: it may have no name.
    int Value = 0;

    bool operator==(const AttributeView&) const = default;
};

struct SkillView {
    SkillType Type = SkillType::Fist;  ///< As sent: it may have no name.
    int Level = 0;
    int Percent = 0;  ///< Toward the next level.

    bool operator==(const SkillView&) const = default;
};

struct CharacterSheet {
    std::vector<AttributeView> Attributes{};
    std::vector<SkillView> Skills{};
    SkillType AttackSkill = SkillType::Fist;  ///< The skill of the basic attack.
    int DamageMin = 0;
    int DamageMax = 0;
    int AttackIntervalMs = 0;
    int CritPermille = 0;
    int Defense = 0;

    bool operator==(const CharacterSheet&) const = default;
};

namespace ProgressionMessages {

Frame Sheet(const CharacterSheet& sheet);
CharacterSheet ReadSheet(PacketReader& r);

/// Limits a figure of the sheet to 0..65535.
std::uint16_t Clamp(int value);

}  // namespace ProgressionMessages

}  // namespace Tessaril::Shared
