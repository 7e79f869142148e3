#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared/definitions/class_definition.h"
#include "shared/definitions/item_definition.h"
#include "shared/definitions/npc_definition.h"
#include "shared/definitions/spell_definition.h"
#include "tools/standin/fwd.h"

namespace Tessaril::StandIn {

/// As the content writes each `AttributeType`.
inline constexpr std::string_view AttributeNames[] = {"strength",     "dexterity", "speed",
                                                      "intelligence", "vitality",  "spirit"};

/// The shipped content tables, as far as the stand-in uses them, each in the order of its files.
struct Tables {
    explicit Tables(const std::string& contentFolder);

    std::vector<ClassDefinition> Classes;
    std::vector<ItemDefinition> Items;
    std::vector<SpellDefinition> Spells;
    std::vector<NpcDefinition> Npcs;
};

/// The record with that `Id`, or null.
template <class Records, class Id>
auto* FindById(Records& records, const Id& id) {
    for (auto& record : records) {
        if (record.Id == id) return &record;
    }
    return decltype(&*std::begin(records)){};
}

}  // namespace Tessaril::StandIn
