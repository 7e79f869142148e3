/*
 * Supplies fixed game content: two monsters, a quest, a festival, shop offers, a gift and named
 * travel destinations. Monsters and quests live in function statics, so what callers get stays
 * valid for the rest of the program, while the festival, offers and gift are built anew for each
 * call. The festival refers to the quest by its id, and both take it from the same constant to
 * stay in step.
 */
#include "tools/standin/samples.h"

#include "base/date_time.h"
#include "shared/world/movement_rules.h"

namespace Tessaril::StandIn::Samples {
namespace {

constexpr std::int64_t SecondsPerDay = 24 * 60 * 60;
constexpr const char* FirstSteps = "q_first_steps";

// This is JSON inside a raw string, so the compiler does not notice a missing bracket or comma.
constexpr const char* FestivalScreen = R"([
    {"type": "banner"}, {"type": "title"}, {"type": "countdown"}, {"type": "text"}, {"type": "bonus"},
    {"type": "quests"},
    {"type": "button", "text": "event.full_moon.go_to", "action": "go_to", "at": [442, 555]},
    {"type": "button", "text": "event.full_moon.open_quests", "action": "open_quests"}])";

constexpr std::pair<std::string_view, Position> Destinations[] = {
    {"fort_west", {484, 468}},
    {"fort_east", {674, 468}},
    {"gate_south", {410, 614}},
    {"gate_west", {369, 572}},
};

}  // namespace

// The search goes by Sprite and not by Id: "wolf" finds the entry whose Id is "forest_wolf", while
// "forest_wolf" itself gives null.
const MonsterDefinition* Monster(std::string_view kind) {
    // clang-format off
    static const MonsterDefinition monsters[] = {
        {.Id = "rat", .Name = "monster.rat.name", .Sprite = "rat", .Level = 1, .Hp = 28, .Xp = 14, .Speed = 0.8,
         .Behavior = MonsterBehavior::Passive, .Attacks = {{.MinDamage = 2, .MaxDamage = 7}},
         .Loot = {{"gold", 3, 9, 1}, {"rat_tail", 1, 1, 0.6}, {"cheese", 1, 1, 0.25}}},
        {.Id = "forest_wolf", .Name = "monster.forest_wolf.name", .Sprite = "wolf", .Level = 4, .Hp = 80, .Xp = 45,
         .Speed = 1, .Behavior = MonsterBehavior::Aggressive, .Attacks = {{.MinDamage = 5, .MaxDamage = 13}},
         .Loot = {{"gold", 10, 28, 1}, {"wolf_pelt", 1, 1, 0.6}, {"wolf_fang", 1, 2, 0.3}, {"roast_meat", 1, 1, 0.25},
                  {"boots_leather", 1, 1, 0.1}, {"amulet_moonstone", 1, 1, 0.03}}},
    };
    // clang-format on
    for (const MonsterDefinition& monster : monsters) {
        if (monster.Sprite == kind) return &monster;
    }
    return nullptr;
}

const std::vector<QuestView>& Quests() {
    static const std::vector<QuestView> quests{{
        .Id = FirstSteps,
        .NameKey = "quest.q_first_steps.name",
        .Steps = {{QuestStepType::Kill, "rat", 5}},
        .Giver = "npc_priest",
        .RewardXp = 150,
        .RewardGold = 200,
        .RewardItems = {{"potion_health_small", 3, true}, {"helmet_leather", 1, true}},
    }};
    return quests;
}

// Integer division drops the time of day: 100,000 seconds / 86,400 is 1, and times 86,400 gives
// 86,400, the start of that UTC day. The end lies 604,800 seconds after it. Calls on the same UTC
// day therefore agree on both times, and a call after midnight moves both on by a day.
EventView Festival() {
    // The client announces an event once a day for each start, so the start must not change with every run.
    const std::int64_t midnight = DateTime::UtcNow().UnixSeconds() / SecondsPerDay * SecondsPerDay;
    return {.Id = "full_moon",
            .NameKey = "event.full_moon.name",
            .DescriptionKey = "event.full_moon.desc",
            .Art = "full_moon",
            .Start = midnight,
            .End = midnight + 7 * SecondsPerDay,
            .Open = true,
            .AnnouncePopup = true,
            .XpBonus = 1.5f,
            .DropBonus = 1.2f,
            .Screen = FestivalScreen,
            .Quests = {FirstSteps}};
}

std::vector<LumoOfferView> Offers() {
    const std::string boar(MovementRules::MistBoarMount);
    return {
        {.Id = 1, .Kind = "item", .Ref = "potion_health_small", .Quantity = 10, .Price = 20},
        {.Id = 2, .Kind = "item", .Ref = "ring_silver", .Quantity = 1, .Rarity = "uncommon", .Price = 60, .Limit = 1},
        {.Id = 3, .Kind = "mount", .Ref = boar, .Sprite = boar, .Quantity = 1, .Rarity = "epic", .Price = 200},
    };
}

GiftView WelcomeGift() {
    return {.Id = 1, .Title = "Lunaris", .Rewards = {{"gold", "", 100, ""}, {"item", "roast_meat", 3, "common"}}};
}

// Names must match exactly. An unknown place gives nullopt and not a default position, so the
// caller has to decide what happens then.
std::optional<Position> Destination(std::string_view place) {
    for (const auto& [name, position] : Destinations) {
        if (name == place) return position;
    }
    return std::nullopt;
}

}  // namespace Tessaril::StandIn::Samples
