/*
 * Builds the sample world around an origin that the command line can move. The player's state is
 * filled first, then the map is shown with the player's character on it, and the other entities
 * and the corpses arrive as replayed server messages. Replaying goes through the world view, so it
 * has to follow the call that shows the map. A malformed or too distant origin raises an error,
 * which ends the set-up.
 */
#include <cstdint>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "base/number_format.h"
#include "base/text.h"
#include "client/app/live_world.h"
#include "client/app/preview/samples.h"
#include "client/app/session.h"
#include "client/ui/panels.h"
#include "client/ui/player_state.h"
#include "client/world/world_view.h"
#include "platform/app/application.h"

namespace Tessaril::Client::Preview {
namespace {

/// The tile from which the sample scene is laid out.
Position SceneOrigin() {
    const std::string offset = Application::Info().ArgumentAfter("-previewOffset").value_or("512,556");
    const auto sides = Text::Split(offset, ',');
    // "512,556" gives the tile 512,556 on floor 0. "512" has one part and "512,a" has a part that
    // is no number, so both fall through to the error.
    if (sides.size() == 2) {
        const auto x = Number::ParseInt(sides[0]);
        const auto y = Number::ParseInt(sides[1]);
        if (x && y) return {*x, *y, 0};
    }
    throw std::runtime_error("-previewOffset espera X,Y, por exemplo 512,556, e não '" + offset + "'.");
}

/// A tile of the scene, `dx` and `dy` from its origin.
Position Beside(Position origin, int dx, int dy) {
    // Added in 64 bits, because the sum could overflow an int, which is undefined for signed
    // numbers. An origin of 2147483640 plus 24 gives 2147483664, above the limit of 2147483647,
    // and raises the error below.
    const std::int64_t x = std::int64_t{origin.X} + dx;
    const std::int64_t y = std::int64_t{origin.Y} + dy;
    if (!std::in_range<int>(x) || !std::in_range<int>(y)) {
        throw std::runtime_error(
            fmt::format("-previewOffset {},{} leva a cena para fora do mapa.", origin.X, origin.Y));
    }
    return {static_cast<int>(x), static_cast<int>(y), 0};
}

void Populate(const Stage& stage) {
    const Position origin = SceneOrigin();
    const auto at = [origin](int dx, int dy) { return Beside(origin, dx, dy); };

    // With the default origin of 512,556 the offset 24,17 puts the player on 536,573. The other
    // offsets lie close by, which keeps the scene together wherever the origin is.
    stage.World.Show(Application::Info().ArgumentAfter("-previewMap").value_or("lunaris"),
                     {SelfId, EntityKind::Player, SelfName(), at(24, 17), Direction::South, 3.5, 100, "necromancer"});

    // Monsters carry a localisation key as their name, and players the name itself.
    const EntitySnapshot others[] = {
        {RatId, EntityKind::Monster, "monster.rat.name", at(21, 18), Direction::East, 2, 70, "rat"},
        {WolfId, EntityKind::Monster, "monster.forest_wolf.name", at(27, 18), Direction::West, 2, 100, "wolf"},
        {OtherId, EntityKind::Player, OtherName(), at(25, 15), Direction::South, 3.5, 80, "warrior", Skull::Aggressor},
    };
    for (const EntitySnapshot& entity : others) Replay(stage, WorldMessages::EntitySpawn(entity));

    // The wolves show the three stages of decay.
    const CorpseSnapshot corpses[] = {
        {RatCorpseId, at(24, 18), "rat", "monster.rat.name", true},
        {11, at(21, 16), "wolf", "monster.forest_wolf.name", false, 0, 60'000},
        {12, at(19, 16), "wolf", "monster.forest_wolf.name", false, 25'000, 60'000},
        {13, at(17, 16), "wolf", "monster.forest_wolf.name", false, 45'000, 60'000},
    };
    // Against the 60'000 in their rows, the wolves' 0, 25'000 and 45'000 come to 0, about 42 and
    // 75 percent, one for each stage.
    for (const CorpseSnapshot& corpse : corpses) Replay(stage, LootMessages::CorpseSpawn(corpse));
}

InventoryView SampleInventory() {
    const auto worn = [](const char* id, EquipmentSlot slot) {
        // An item has one number for its place: the slot's enum value when worn, the position from
        // 0 when in the backpack. The Guid is new in each run, so nothing can rely on it.
        return ItemView{Guid::New(), id, 1, Rarity::Common, static_cast<int>(slot)};
    };
    // The weights are in hundredths: 880 is 8.80 out of a capacity of 1000.00. Four of the 20
    // backpack slots are filled.
    return {
        .Equipment = {worn("robe_novice", EquipmentSlot::Body), worn("staff_apprentice", EquipmentSlot::MainHand)},
        .Backpack = {{Guid::New(), "potion_health_small", 4, Rarity::Common, 0},
                     {Guid::New(), "sword_rusty", 1, Rarity::Uncommon, 1},
                     {Guid::New(), "bow_short", 1, Rarity::Common, 2},
                     {Guid::New(), "wolf_pelt", 2, Rarity::Common, 3}},
        .BackpackSlots = 20,
        .WeightCenti = 880,
        .CapacityCenti = 100'000,
    };
}

void FillPlayer(PlayerState& player) {
    // The experience lies inside the level's bounds: 5200 - 4000 is 1200 of the 3000 between 4000
    // and 7000, which is 40 percent of the way.
    player.Stats = {.Level = 12,
                    .Experience = 5200,
                    .LevelStartXp = 4000,
                    .NextLevelXp = 7000,
                    .Hp = 310,
                    .MaxHp = 420,
                    .Mana = 180,
                    .MaxMana = 400,
                    .Gold = 1234};
    player.Info = {.ClassId = "mage_necromancer", .KnownSpells = {"spark", "heal_light", "shadow_bolt", "drain_life"}};
    player.Inventory = SampleInventory();
    player.NearbyLoot = {
        {"gold", 12}, {"potion_health_small", 2}, {"sword_rusty", 1, Rarity::Uncommon}, {"armor_leather", 1}};
}

}  // namespace

void ShowWorld(const Stage& stage) {
    FillPlayer(stage.Player);
    Populate(stage);
    stage.Session.Screen = AppScreen::InGame;

    // Reads the spells from Info, so FillPlayer must have run before.
    stage.Panels.Hotbar.Load(0, stage.Player.Info->KnownSpells, false);
    stage.Panels.Quests.Quests = {{
        .Id = "q_first_steps",
        .NameKey = "quest.q_first_steps.name",
        .Steps = {{QuestStepType::Kill, "rat", 5, 3}, {QuestStepType::Talk, "npc_priest", 1, 0}},
    }};
}

void Replay(const Stage& stage, const Frame& frame) {
    // Goes straight to the world view and not through MessageDispatch, so the dispatcher's own
    // handling, such as its sound cues, plays no part in a preview.
    stage.World.View()->Handle(frame.Body());
}

}  // namespace Tessaril::Client::Preview
