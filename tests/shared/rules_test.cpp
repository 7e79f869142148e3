/*
 * Pins down the shared game rules at their boundaries: names, versions, equipment, food, guilds,
 * rarity, parties and support tickets. The rules are called as plain functions, with the current
 * time or the random roll passed in, so results are repeatable without a clock or generator. Cases
 * tend to come in pairs, the last accepted value beside the first refused one. Changing a limit in
 * a rule therefore means changing the matching pair here.
 */
#include <climits>

#include <gtest/gtest.h>

#include "shared/rules/character_rules.h"
#include "shared/rules/client_versions.h"
#include "shared/rules/equip_rules.h"
#include "shared/rules/food_rules.h"
#include "shared/rules/guild_rules.h"
#include "shared/rules/item_rarity.h"
#include "shared/rules/party_rules.h"
#include "shared/rules/support_rules.h"

namespace Tessaril::Shared {
namespace {

// Length is counted in characters, not bytes: the long accented name takes more bytes than the
// refused run of plain letters and still passes. Two letters are too few for a whole name but
// enough for one word in it, while a one-letter word is refused. Surrounding blanks are not
// trimmed; they make the name invalid.
TEST(CharacterRules, NamesAreOneToThreeCapitalisedWords) {
    for (const char* name : {"Ana", "Ana Do Mar", "Érica São", "Иван", "Ãããããããããããããããããããã"}) {
        EXPECT_TRUE(CharacterRules::IsValidName(name)) << name;
    }
    for (const char* name : {"", "Al", "ana", "AnA", "Ana  Mar", "Ana ", " Ana", "Ana M", "Ana\n", "An4", "Aa Bb Cc Dd",
                             "Aaaaaaaaaaaaaaaaaaaaa", "An\xFF"}) {
        EXPECT_FALSE(CharacterRules::IsValidName(name)) << name;
    }
}

// A class is selectable as long as it has no parent class.
TEST(CharacterRules, CreationChoicesAndBaseValues) {
    EXPECT_TRUE(CharacterRules::IsValidSex("female"));
    EXPECT_FALSE(CharacterRules::IsValidSex("Male"));

    ClassDefinition cls;
    EXPECT_TRUE(CharacterRules::IsSelectableClass(cls));
    cls.ParentClass = "";
    EXPECT_FALSE(CharacterRules::IsSelectableClass(cls));

    cls.HpPerLevel = 15;
    cls.ManaPerLevel = 5;
    cls.CapacityPerLevel = INT_MAX;
    // Growth counts from level 1: level 11 adds ten levels, 150 + 10 * 15 = 300. Level 0 is not
    // raised to 1, so it loses one level's worth of mana: 50 - 5 = 45.
    EXPECT_EQ(CharacterRules::MaxHp(cls, 11), 300);
    EXPECT_EQ(CharacterRules::MaxMana(cls, 0), 45);
    // The multiplication wraps in 32 bits instead of saturating: 2 * INT_MAX becomes -2, and 400 -
    // 2 = 398.
    EXPECT_EQ(CharacterRules::Capacity(cls, 3), 398);
}

TEST(ClientVersions, CompareAsNumbersAndNeverWhenMalformed) {
    const std::pair<const char*, const char*> ascending[] = {
        {"1.2", "1.2.1"}, {"1.2.3", "1.2.3.0"}, {"1.9", "1.10"}, {" 1 . 5 ", "2"}, {"1.2.3.4", "1.2.3.2147483647"}};
    for (const auto& [older, newer] : ascending) {
        EXPECT_TRUE(ClientVersions::IsOlder(older, newer)) << older;
        EXPECT_FALSE(ClientVersions::IsOlder(newer, older)) << older;
    }
    EXPECT_FALSE(ClientVersions::IsOlder("2", "2.0.0"));
    for (const char* bad : {"", " ", "1.2.3.4.5", "1..2", "1.", "1.-2", "1.2b", "2147483648"}) {
        EXPECT_FALSE(ClientVersions::IsOlder(bad, "99") || ClientVersions::IsOlder("0", bad)) << bad;
    }
}

// Checks run in the order level, class, attributes. The level 9 monk fails all three and hears
// only about the level. A class also qualifies through its parent, which is how the mage passes as
// a druid.
TEST(EquipRules, TheFirstFailingRequirementAnswers) {
    using EquipRules::CanUse;
    ItemDefinition item;
    EXPECT_EQ(CanUse(item, "monk", {}, 1, {}), EquipCheck::Ok);

    item.Requirements = {10, {"druid", ""}, {{AttributeType::Spirit, 12}}};
    EXPECT_EQ(CanUse(item, "monk", {}, 9, {}), EquipCheck::LevelTooLow);
    EXPECT_EQ(CanUse(item, "monk", {}, 10, {}), EquipCheck::WrongClass);
    EXPECT_EQ(CanUse(item, "druid", {}, 10, {}), EquipCheck::AttributeTooLow);
    EXPECT_EQ(CanUse(item, "mage", "druid", 10, {{AttributeType::Spirit, 12}}), EquipCheck::Ok);
}

TEST(FoodRules, EatingReplacesExtendsOrIsRefused) {
    using enum EatResult;
    constexpr std::int64_t Minute = 60000;
    constexpr std::int64_t Now = 100 * Minute;
    // Times are minutes from Now, and the eater starts with a bonus of 50. Equal food adds its
    // time up to 20 minutes in total: 10 + 10 is accepted, 15 + 10 is refused as Full. Stronger
    // food takes over with its 30 minutes cut to 20, and weaker food is refused while the old meal
    // lasts. A refusal leaves bonus and time untouched.
    const struct {
        int MinutesLeft, FoodBonus, FoodMinutes;
        EatResult Result;
        int Bonus, MinutesAfter;
    } cases[] = {
        {15, 50, 10, Full, 50, 15}, {10, 50, 10, Ok, 50, 20}, {9, 50, 10, Ok, 50, 19},    {9, 20, 10, Weaker, 50, 9},
        {0, 20, 10, Ok, 20, 10},    {15, 60, 30, Ok, 60, 20}, {0, 0, 10, NotFood, 50, 0}, {5, 60, 0, NotFood, 50, 5},
    };
    // `c` has to stay a reference, since the pointer difference in the failure message gives the
    // row number.
    for (const auto& c : cases) {
        EXPECT_EQ(FoodRules::Eat(50, Now + c.MinutesLeft * Minute, c.FoodBonus, c.FoodMinutes * Minute, Now),
                  (FoodRules::Meal{c.Result, c.Bonus, Now + c.MinutesAfter * Minute}))
            << &c - cases;
    }
    // With 15 minutes left, a 10-minute meal fits under the 20-minute limit once 5 more have
    // passed.
    EXPECT_EQ(FoodRules::WaitMs(Now + 15 * Minute, 10 * Minute, Now), 5 * Minute);
    EXPECT_EQ(FoodRules::ActiveBonus(50, Now + 1, Now), 50);
    EXPECT_EQ(FoodRules::ActiveBonus(50, Now, Now), 0);
    // 7 plus 50% is 10.5 and gives 10; -7 gives -10, so the fraction is dropped towards zero, not
    // downwards. A negative bonus changes nothing.
    EXPECT_EQ(FoodRules::Boost(7, 50), 10);
    EXPECT_EQ(FoodRules::Boost(-7, 50), -10);
    EXPECT_EQ(FoodRules::Boost(7, -50), 7);
}

// The cleaners return the tidied text, or no value if it is refused. Length is checked after
// trimming, so " Ab " is too short, and a tab is refused rather than turned into a space. Rank
// keys are case-sensitive, and unknown keys or ranks fall back to Member.
TEST(GuildRules, NamesTagsAndRanks) {
    using namespace GuildRules;
    EXPECT_EQ(CleanName("  Lobos   do Norte "), "Lobos do Norte");
    EXPECT_EQ(CleanName("月の狼"), "月の狼");
    for (const char* name : {"Clan 7", " Ab ", "Ab\tcd", "Aaaaaaaaaaaaaaaaaaaaaaaaa"})
        EXPECT_FALSE(CleanName(name)) << name;
    EXPECT_EQ(CleanTag(" lua "), "LUA");
    for (const char* tag : {"a", "ab1", "abcde", "çã", "a b"}) EXPECT_FALSE(CleanTag(tag)) << tag;

    EXPECT_TRUE(CanKick(GuildRank::Leader, GuildRank::Vice));
    EXPECT_FALSE(CanKick(GuildRank::Vice, GuildRank::Vice));
    EXPECT_EQ(ParseRank("vice"), GuildRank::Vice);
    EXPECT_EQ(ParseRank("Leader"), GuildRank::Member);
    EXPECT_EQ(RankKey(GuildRank::Leader), "leader");
    EXPECT_EQ(RankKey(GuildRank{7}), "member");
}

// Upper bounds are exclusive: 0.004 raises two tiers, 0.005 only one. The flag improves the odds,
// so 0.59 still raises the tier with it, while 0.065 no longer does without it. The Legendary cap
// also applies to the base, which is why Mythic comes down even on a roll that raises nothing.
TEST(ItemRarity, RollsRaiseTheTierUpToLegendary) {
    using enum Rarity;
    using namespace ItemRarity;
    EXPECT_EQ(Roll(Common, false, 0.004), Rare);
    EXPECT_EQ(Roll(Common, false, 0.005), Uncommon);
    EXPECT_EQ(Roll(Common, false, 0.065), Common);
    EXPECT_EQ(Roll(Common, true, 0.59), Uncommon);
    EXPECT_EQ(Roll(Common, true, 0.6), Common);
    EXPECT_EQ(Roll(Epic, true, 0.1), Legendary);
    EXPECT_EQ(Roll(Mythic, false, 0.9), Legendary);
    // The multiplier rewards tiers gained over the base and never drops below 1 when the rolled
    // tier is lower.
    EXPECT_EQ(StatMultiplier(Rare, Epic), 1.15);
    EXPECT_EQ(StatMultiplier(Epic, Rare), 1);
}

// The lower level must reach two thirds of the higher, rounded up: 30 allows 20, and 31 gives
// 20.67, hence 21.
TEST(PartyRules, LevelSpreadAndSharedBonus) {
    using namespace PartyRules;
    EXPECT_TRUE(LevelsCompatible(20, 30));
    EXPECT_FALSE(LevelsCompatible(19, 30));
    EXPECT_EQ(LowestAllowed(30), 20);
    EXPECT_EQ(LowestAllowed(31), 21);
    for (const auto& [members, bonus] : {std::pair{0, 0.0}, {1, 0.0}, {3, 0.1}, {6, 0.2}}) {
        EXPECT_EQ(SharedBonus(members), bonus);
    }
}

TEST(SupportRules, VocabularyAndTrimmedLengths) {
    using namespace SupportRules;
    // ASSERT stops the test here, because back() on an empty list would be undefined.
    ASSERT_EQ(Categories().size(), 14U);
    EXPECT_EQ(LabelsPtBr().at(Categories().back()), "Outro");
    EXPECT_TRUE(IsValidCategory("lost_item"));
    EXPECT_FALSE(IsValidCategory("Crash"));
    EXPECT_EQ(DefaultPriority("crash"), "high");
    EXPECT_EQ(DefaultPriority("Crash"), "normal");

    // Text is trimmed before it is measured, and measured in characters: "não" has three and fails
    // although it takes four bytes, while "ação" has four and passes. In the same way the trailing
    // newline does not push the 2000-letter message over its limit.
    EXPECT_FALSE(IsValidSubject("  não  "));
    EXPECT_TRUE(IsValidSubject("ação"));
    EXPECT_FALSE(IsValidSubject(std::string(81, 'a')));
    EXPECT_FALSE(IsValidMessage("too short"));
    EXPECT_TRUE(IsValidMessage(std::string(2000, 'a') + "\n"));
    EXPECT_TRUE(PlayerCanReply("resolved"));
    EXPECT_FALSE(PlayerCanReply("closed"));
}

}  // namespace
}  // namespace Tessaril::Shared
