/*
 * Plain data for one quest, with its steps and rewards held by value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/definitions/enums.h"
#include "shared/definitions/loot_entry.h"

namespace Tessaril::Shared {

struct QuestStep {
    std::string Id;
    QuestStepType Type = QuestStepType::Kill;
    std::string Target;
    int Count = 1;
};

struct QuestRewards {
    std::int64_t Xp = 0;
    std::int64_t Gold = 0;
    // Shares its type with monster loot, so an entry whose fields are not set has quantities of 1
    // and a `Chance` of 0.
    std::vector<LootEntry> Items;
    std::vector<std::string> Unlocks;
};

struct QuestDefinition {
    std::string Id;
    std::string Name;
    std::string Giver;
    std::string TurnIn;
    int MinLevel = 0;
    std::vector<std::string> RequiredQuests;
    std::vector<std::string> Classes;
    // The vector keeps the steps in the order they were added.
    std::vector<QuestStep> Steps;
    QuestRewards Rewards;
    bool Repeatable = false;
    bool AnyOrder = false;
    std::optional<std::string> Event;
};

}  // namespace Tessaril::Shared
