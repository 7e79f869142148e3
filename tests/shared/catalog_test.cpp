/*
 * Checks the tables that decide which outfits and mounts exist, which premium plans there are, and
 * who may use what. Both tables are global: Apply takes rows from a server, cleans them and puts
 * them in force for later lookups. The two are linked by plan keys, which catalogue entries list
 * and the plan table resolves, so a change of plans alters what an entry offers. The outfit and
 * movement rules are read through the same tables.
 */
#include "shared/rules/catalog.h"

#include <cmath>

#include <gtest/gtest.h>

#include "shared/rules/premium_plans.h"
#include "shared/world/movement_rules.h"
#include "shared/world/outfit_rules.h"

namespace Tessaril::Shared {
namespace {

using Strings = std::vector<std::string>;
using enum PremiumPlan;

// Apply outlasts the test that calls it, so both tables go back to their built-in state after each
// test.
class RuleTables : public testing::Test {
    void TearDown() override {
        Catalog::Reset();
        PremiumPlans::Reset();
    }
};

// Picks one string field, given as a member pointer, from the records in table order, so one
// comparison covers contents and order together.
template <class Record>
Strings Column(const std::vector<Record>& records, std::string Record::*field) {
    Strings values;
    for (const Record& record : records) values.push_back(record.*field);
    return values;
}

TEST_F(RuleTables, BuiltInCatalogueIsOrderedBySortThenId) {
    // The lunar ids run alphabetically. Among the mounts, mount_lobo_lunar precedes
    // mount_cervo_prata, which their ids alone would not allow, so Sort decides first.
    EXPECT_EQ(Column(Catalog::Current(), &CatalogEntry::Id),
              (Strings{"lunar_corvo_necromancer", "lunar_corvo_necromancer_f", "lunar_crescente_warrior",
                       "lunar_crescente_warrior_f", "lunar_galhada_druid", "lunar_galhada_druid_f", "lunar_lobo_archer",
                       "lunar_lobo_archer_f", "lunar_lua_cheia_paladin", "lunar_lua_cheia_paladin_f",
                       "lunar_mariposa_mage", "lunar_mariposa_mage_f", "lunar_peregrino_monk", "lunar_peregrino_monk_f",
                       "mount_lobo_lunar", "mount_cervo_prata", "mount_javali_brumas", "mount_pantera_poente"}));
    EXPECT_EQ(MovementRules::Mounts(),
              (Strings{"mount_lobo_lunar", "mount_cervo_prata", "mount_javali_brumas", "mount_pantera_poente"}));
    // The id exists, but as a mount: a lookup has to match the kind as well.
    EXPECT_FALSE(Catalog::Find("outfit", "mount_lobo_lunar"));

    // The outfit constants and the catalogue spell their ids separately.
    using namespace OutfitRules;
    for (const std::string_view id :
         {LunarMothMage, LunarMothMageF, LunarCrescentWarrior, LunarCrescentWarriorF, LunarWolfArcher, LunarWolfArcherF,
          LunarAntlerDruid, LunarAntlerDruidF, LunarPilgrimMonk, LunarPilgrimMonkF, LunarRavenNecromancer,
          LunarRavenNecromancerF, LunarFullLumoPaladin, LunarFullLumoPaladinF}) {
        EXPECT_TRUE(IsSubscriptionOutfit(id)) << id;
    }
}

TEST_F(RuleTables, ServerEntriesAreCleaned) {
    // The id is trimmed and lowercased, and the missing sprite is taken from it. The name is
    // trimmed before it is cut: cutting " ppp..." to 40 first would leave 39 letters. Plans lose
    // blanks and repeats, yet "gold" stays although no built-in plan has that key. Kind,
    // BaseSprite, Rarity and Unlock are absent from the expected entry, so they end at their
    // defaults.
    Catalog::Apply({{.Kind = "Outfit",
                     .Id = " Ram_1 ",
                     .BaseSprite = "mage",
                     .NamePt = " " + std::string(45, 'p'),
                     .NameEn = "Ram ",
                     .Rarity = "Epic",
                     .Plans = {" Meia", "meia", "", "gold"},
                     .Unlock = "shop"}});

    const auto ram = Catalog::Mount("ram_1");
    ASSERT_TRUE(ram);
    EXPECT_EQ(*ram, (CatalogEntry{.Id = "ram_1",
                                  .Sprite = "ram_1",
                                  .NamePt = std::string(40, 'p'),
                                  .NameEn = "Ram",
                                  .Plans = {"meia", "gold"}}));
    EXPECT_EQ(ram->NameFor("en-GB"), "Ram");
    // A supported language without a name gives an empty text, whereas an unknown language falls
    // back to the Portuguese name.
    EXPECT_EQ(ram->NameFor("es"), "");
    EXPECT_EQ(ram->NameFor("fr"), ram->NamePt);
}

TEST_F(RuleTables, InvalidServerEntriesAreDropped) {
    // In turn: an id too short, one starting with a digit, one with a hyphen, one too long, a
    // sprite with a capital, and an outfit that gives nothing but its id. Unlike an id, a sprite
    // is not lowercased for the sender.
    Catalog::Apply({{.Id = "a"},
                    {.Id = "1up"},
                    {.Id = "a-b"},
                    {.Id = std::string(49, 'a')},
                    {.Id = "ram", .Sprite = "Ram"},
                    {.Kind = "outfit", .Id = "cape"}});
    // The 14 outfits and 4 mounts that are built in, with nothing added.
    EXPECT_EQ(Catalog::Current().size(), 18U);
}

TEST_F(RuleTables, ServerEntriesReplaceBuiltInOnesUntilTheNextTable) {
    // Held across the Apply below, and must still show the built-in entry after the table has
    // changed.
    const auto before = Catalog::Mount("mount_lobo_lunar");
    // Of two rows with one id the later wins, so the mount ends up archived and sorts last with 9
    // instead of first with 0. Plans settle duplicates the other way round.
    Catalog::Apply({{.Id = "mount_lobo_lunar", .Sort = 0},
                    {.Id = "mount_lobo_lunar", .Sort = 9, .Archived = true},
                    {.Id = "ram"}});

    EXPECT_TRUE(Catalog::Mount("mount_lobo_lunar")->Archived);
    EXPECT_EQ(Catalog::MountIds().front(), "ram");
    EXPECT_EQ(Catalog::MountIds().back(), "mount_lobo_lunar");
    EXPECT_EQ(MovementRules::MountOrDefault("ram"), "ram");
    EXPECT_EQ(*before, Catalog::DefaultFor("mount", "mount_lobo_lunar"));

    // An empty list is a valid table that withdraws all server rows, so "ram" is unknown again and
    // the default mount takes its place.
    Catalog::Apply({});
    EXPECT_EQ(MovementRules::MountOrDefault("ram"), "mount_lobo_lunar");
}

TEST_F(RuleTables, UseNeedsAGrantOrOwnershipAndAnActivePlan) {
    // "pony" is granted by having no plan at all, and "prize" is granted by none, which leaves
    // ownership as the way to it.
    Catalog::Apply({{.Id = "pony", .Plans = {"none"}, .NeedsPlan = false}, {.Id = "prize", .NeedsPlan = false}});
    // A plan that lists the entry grants it, as Cheia does for mount_cervo_prata. Otherwise the
    // player must own it, and if the entry needs a plan, must also have one: the same mount,
    // owned, is refused under None. Owning an id that is not in the catalogue gives nothing.
    const struct {
        std::string Id;
        PremiumPlan Plan;
        bool Owned, Allowed;
    } cases[] = {
        {"mount_cervo_prata", Cheia, false, true},
        {"mount_cervo_prata", Meia, false, false},
        {"mount_cervo_prata", Meia, true, true},
        {"mount_cervo_prata", None, true, false},
        {"mount_javali_brumas", Cheia, false, false},
        {"mount_javali_brumas", Crescente, true, true},
        {"pony", None, false, true},
        {"pony", Cheia, false, false},
        {"prize", None, true, true},
        {"unknown", Cheia, true, false},
    };
    for (const auto& c : cases) {
        // Players who do not own the mount still hold its id under the outfit prefix, so a check
        // that ignored the prefix would fail.
        const OwnedKeys owned{(c.Owned ? "mount:" : "outfit:") + c.Id};
        EXPECT_EQ(MovementRules::MountAllowed(c.Id, c.Plan, owned), c.Allowed) << c.Id << static_cast<int>(c.Plan);
    }
    EXPECT_TRUE(OutfitRules::OutfitAllowed(OutfitRules::LunarMothMage, Crescente));
    EXPECT_FALSE(OutfitRules::OutfitAllowed(OutfitRules::LunarMothMage, None));
}

TEST_F(RuleTables, OutfitsFitOnlyTheirOwnSheet) {
    EXPECT_EQ(OutfitRules::SpriteFor("paladin", "lunar_lua_cheia_paladin"), "paladin_lunar");
    // The outfit is drawn for the other sheet, so the plain base sprite is kept.
    EXPECT_EQ(OutfitRules::SpriteFor("paladin_f", "lunar_lua_cheia_paladin"), "paladin_f");
    EXPECT_EQ(OutfitRules::BaseSpriteOf("mage_f_lunar"), "mage_f");
    EXPECT_EQ(OutfitRules::BaseSpriteOf("mage"), "mage");

    const OutfitDefinition monk{"lunar_peregrino_monk_f", "monk_f", "monk_f_lunar"};
    EXPECT_EQ(OutfitRules::ForBase("monk_f"), std::vector{monk});
    EXPECT_EQ(OutfitRules::Find(monk.Id), monk);
    EXPECT_EQ(OutfitRules::All().back(), monk);
}

TEST_F(RuleTables, PlansOfAnEntryFollowDisplayOrderWithoutArchivedOnes) {
    // Looks the entry up again at each call, so the second use sees the plan table applied in
    // between.
    const auto keys = [] { return Column(Catalog::PlansFor(*Catalog::Outfits().front()), &PlanBenefits::Key); };
    EXPECT_EQ(keys(), (Strings{"crescente", "meia", "cheia"}));

    auto plans = PremiumPlans::Defaults();
    // Index 0 is the plan None, so this archives Meia, and the next line moves Cheia to the front.
    plans[2].Archived = true;
    plans[3].Sort = -1;
    PremiumPlans::Apply(plans);
    EXPECT_EQ(keys(), (Strings{"cheia", "crescente"}));
}

TEST_F(RuleTables, PlanFieldsAreClamped) {
    // Numbers beyond a limit stop at it, such as 11 characters becoming 10 or 0 depot slots
    // becoming 1. NaN needs care of its own, because it compares false with both bounds and would
    // slip through a plain clamp.
    const PlanBenefits wild{.Id = -4,
                            .Key = " Free ",
                            .Archived = true,
                            .BadgeColor = " #AABB0C ",
                            .XpBonus = 1.5,
                            .DeathPenaltyReduction = std::nan(""),
                            .TravelDiscount = -1,
                            .DepotSlots = 0,
                            .MaxCharacters = 11,
                            .HotbarSlots = 9,
                            .LumosFromHunting = 11,
                            .LumosOnActivate = 2000000,
                            .LumosDailyCap = 200000,
                            .NameEs = std::string(41, 'n'),
                            .DescriptionEn = std::string(601, 'd')};
    EXPECT_EQ(wild.Clamped(), (PlanBenefits{.Key = "free",
                                            .BadgeColor = "#aabb0c",
                                            .XpBonus = 1,
                                            .DepotSlots = 1,
                                            .MaxCharacters = 10,
                                            .HotbarSlots = 6,
                                            .LumosFromHunting = 10,
                                            .LumosOnActivate = 1000000,
                                            .LumosDailyCap = 100000,
                                            .OnSale = false,
                                            .NameEs = std::string(40, 'n'),
                                            .DescriptionEn = std::string(600, 'd')}));
    // One digit short, a letter that is not hexadecimal, and the right length without the hash.
    for (const char* color : {"#abcde", "#abcdeg", "abcdef0"}) EXPECT_FALSE(PlanBenefits::IsColor(color)) << color;
    EXPECT_TRUE(PlanBenefits::ValidKey(std::string(24, 'a')));
    EXPECT_FALSE(PlanBenefits::ValidKey(std::string(25, 'a')));
}

TEST_F(RuleTables, TheFirstPlanOfAnIdOrKeyWins) {
    const auto before = PremiumPlans::Get(Cheia);
    // The second row repeats an id, the third repeats a key apart from case, and the fourth has a
    // blank key, so all three go. The dropped second row does not reserve "gold": the last row may
    // use it, with its id 300 limited to 255. None is present without being sent.
    PremiumPlans::Apply({{.Id = 2, .Key = "meia"},
                         {.Id = 2, .Key = "gold"},
                         {.Id = 5, .Key = "MEIA"},
                         {.Id = 6, .Key = " "},
                         {.Id = 300, .Key = "gold", .Sort = -1}});
    // Unlike the catalogue, the plan table ignores an empty list and keeps what it has.
    PremiumPlans::Apply({});

    EXPECT_EQ(PremiumPlans::All(), (std::vector{PremiumPlan{255}, None, Meia}));
    EXPECT_EQ(PremiumPlans::Parse("gold"), PremiumPlan{255});
    EXPECT_FALSE(PremiumPlans::Exists(Cheia));
    // A plan that is no longer in the table behaves like having none.
    EXPECT_EQ(PremiumPlans::Key(Cheia), "none");
    EXPECT_EQ(*PremiumPlans::Get(Cheia), PremiumPlans::DefaultFor("none"));
    // The record fetched before the change stays readable with its old figures.
    EXPECT_EQ(before->DepotSlots, 80);
}

TEST_F(RuleTables, PlansParseAndScaleExperience) {
    using namespace PremiumPlans;
    EXPECT_EQ(Parse(" LUA-CHEIA "), Cheia);
    EXPECT_EQ(Parse("meia_lua"), Meia);
    EXPECT_EQ(Parse("lua_crescente"), Crescente);
    EXPECT_EQ(Parse("gold"), None);

    // Crescente adds 5 percent: 1000 gains 50, while 10 would become 10.5 and stays at 10.
    // Negative amounts pass through unchanged here and in DeathLoss.
    EXPECT_EQ(WithXpBonus(1000, Crescente), 1050);
    EXPECT_EQ(WithXpBonus(10, Crescente), 10);
    EXPECT_EQ(WithXpBonus(-5, Cheia), -5);
    EXPECT_EQ(DeathLoss(1000, Cheia), 250);
    EXPECT_EQ(DeathLoss(10, Crescente), 8);
    EXPECT_EQ(DeathLoss(5, Meia), 2);
    EXPECT_EQ(DeathLoss(-5, Meia), -5);
}

}  // namespace
}  // namespace Tessaril::Shared
