/*
 * Pins the combat, death, progression and experience formulas to worked figures, so that a change
 * in rounding, a limit or a constant shows up as a failed row. Most tests feed pairs of computed
 * and expected values to one helper that compares them exactly. Training and regeneration also
 * update variables passed to them, so those tests follow the value carried from call to call. The
 * experience curve is global and can be replaced, which is why its tests have a fixture.
 */
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "shared/formulas/combat_rules.h"
#include "shared/formulas/death_penalty.h"
#include "shared/formulas/experience_table.h"
#include "shared/formulas/progression.h"

namespace Tessaril::Shared {
namespace {

using namespace CombatRules;
using namespace DeathPenalty;
using namespace ExperienceTable;
using namespace Progression;

/// Rows of {computed, expected}. Client and server must agree to the last bit, so reals are compared exactly too.
template <class T = std::int64_t>
void ExpectFigures(std::initializer_list<std::pair<std::type_identity_t<T>, std::type_identity_t<T>>> rows) {
    // Counted from 1, so the number in a failure message matches the position in the list.
    int row = 0;
    for (const auto& [computed, expected] : rows) {
        ++row;
        EXPECT_EQ(computed, expected) << "row " << row;
    }
}

TEST(CombatRules, DamageAndDefence) {
    ExpectFigures<DamageRange>({
        {PlayerMeleeDamage(1), {1, 7}},
        {PlayerMeleeDamage(10, 8), {8, 33}},
        {BasicAttack(1, 0, 10, 10), {2, 7}},
        {BasicAttack(10, 8, 20, 30), {19, 58}},
    });
    // The first row agrees with DefenseReduction(20, 1): 20 / 42.5 is about 0.47, which leaves 53
    // of 100. However high the defence, 40 of 100 gets through, and a hit of 1 stays 1. Resistance
    // is held between -0.5 and 0.3, so 0.5 still leaves 70 and -1 gives no more than 150.
    ExpectFigures({
        {ReduceByDefense(100, 20, 1, 0.5), 53},
        {ReduceByDefense(100, 20, 1, 0), 62},
        {ReduceByDefense(100, 1000, 1, 0.99), 40},
        {ReduceByDefense(1, 1000, 1, 0.5), 1},
        {ReduceByDefense(0, 20, 1, 0.5), 0},
        {ApplyResistance(100, 0.5), 70},
        {ApplyResistance(100, -0.2), 120},
        {ApplyResistance(100, -0.5), 150},
        {ApplyResistance(100, -1), 150},
        {ApplyResistance(3, 0.3), 2},
        {ApplyResistance(1, 0.3), 1},
        {ApplyResistance(0, 0.1), 0},
    });
    EXPECT_TRUE(IsPhysicalMonsterAttack("charge"));
    EXPECT_FALSE(IsPhysicalMonsterAttack("area"));
}

TEST(CombatRules, Chances) {
    // Some expected values are written as sums or quotients because the comparison is exact: in
    // doubles 0.1 + 0.05 is not the same number as 0.15. Other rows sit at the caps, such as
    // dodging, where 200 * 0.005 would be 1 but 0.15 is returned.
    ExpectFigures<double>({
        {DefenseReduction(20, 1), 20 / 42.5},
        {DefenseReduction(100, 10), 0.6},
        {DefenseReduction(-5, 10), 0},
        {BlockChance(0, 200), 0},
        {BlockChance(10, 30), 0.1 + 0.05},
        {BlockChance(10, 200), 0.35},
        {BarrierChance(10, 200), 0.2},
        {DodgeChance(20, 0.005), 0.1},
        {DodgeChance(200, 0.005), 0.15},
        {DodgeChance(20, -1), 0},
        {CritChance(10), 0.03},
        {CritChance(60), 0.13},
        {CritChance(10, 50), 0.35},
    });
}

TEST(CombatRules, RegenerationCostsAndTiming) {
    // Mana costs fit 7 percent for each step from the second argument up to the third: ten steps
    // turn 10 into 17, and two turn 25 into 28.5, given as 29. A second argument of 0 counts as 1,
    // or its row would reach 18. The INT_MAX and INT_MIN rows guard against overflow. Attack
    // intervals shrink from 2000 but not below 1000: 60 gives 2000 / 1.2, or 1667.
    ExpectFigures({
        {HpRegen(10), 1},
        {HpRegen(150), 3},
        {HpRegen(1000), 20},
        {ManaRegen(1, 10), 2},
        {ManaRegen(10, 20), 6},
        {SpellManaCost(10, 5, 15), 17},
        {SpellManaCost(10, 0, 11), 17},
        {SpellManaCost(25, 1, 3), 29},
        {SpellManaCost(0, 1, 50), 0},
        {SpellManaCost(10, INT_MAX, INT_MIN), 10},
        {SpellManaCost(INT_MAX, 1, INT_MAX), INT_MAX},
        {AttackIntervalMs(10), 2000},
        {AttackIntervalMs(60), 1667},
        {AttackIntervalMs(35), 1818},
        {AttackIntervalMs(10, 1), 1000},
        {AttackIntervalMs(10, 2), 1000},
    });
}

TEST(CombatRules, RegenerationCarriesHundredths) {
    int carry = 0;
    // Each tick is worth 140 hundredths, 20 percent of 7. The first gives 1 point and leaves 40,
    // the second makes 180, and the third reaches 220, which pays 2 points and leaves 20.
    for (const auto& [points, left] : {std::pair{1, 40}, {1, 80}, {2, 20}, {1, 60}}) {
        EXPECT_EQ(RegenTick(7, 0, InCombatHpRegenPercent, carry), points);
        EXPECT_EQ(carry, left);
    }
    carry = 0;
    // A 50 percent bonus on 7 makes 10.5, so 10 points are paid and 50 hundredths wait.
    EXPECT_EQ(RegenTick(7, 50, 100, carry), 10);
    EXPECT_EQ(carry, 50);
}

TEST(DeathPenalty, BlessingsSoftenTheLoss) {
    // A tenth is lost, and each blessing takes a tenth off that loss, up to five: three leave 70
    // of 100. Fractions are dropped, so 99.9 becomes 99.
    ExpectFigures({{XpLost(1000, 0), 100},
                   {XpLost(1000, 3), 70},
                   {XpLost(1000, 5), 50},
                   {XpLost(1000, 9), 50},
                   {XpLost(999, 0), 99}});
    // Nothing drops below level 20 or with five blessings, but the last flag makes the drop
    // certain despite both.
    ExpectFigures<double>({
        {ItemDropChance(19, 0, false), 0},
        {ItemDropChance(20, 0, false), 0.1},
        {ItemDropChance(20, 5, false), 0},
        {ItemDropChance(5, 5, true), 1},
    });
}

TEST(Progression, AttributesAndWeaponSkills) {
    ClassDefinition mage;
    mage.AttributeGrowth[AttributeType::Spirit] = 2;
    // Attributes start at 10 and grow per level after the first: 10 + 10 * 2 + 3 is 33. Speed has
    // no growth set and uses 0.5, hence 15. Level 0 counts as level 1.
    ExpectFigures<double>({
        {Attribute(&mage, AttributeType::Spirit, 11, 3), 33},
        {Attribute(&mage, AttributeType::Speed, 11), 15},
        {Attribute(nullptr, AttributeType::Spirit, 0), 10},
        {SpellFactor(110, 210), 10},
    });
    ExpectFigures({{VitalityHp(11.25), 2}, {VitalityHp(5), 0}, {SpiritMana(11.75), 4}});

    EXPECT_EQ(WeaponSkill("Sword"), SkillType::Fist);
    EXPECT_EQ(WeaponSkill("crossbow"), SkillType::Distance);
    EXPECT_EQ(PrimaryAttribute(WeaponSkill("rod")), AttributeType::Intelligence);
    EXPECT_EQ(PrimaryAttribute(SkillType::Distance), AttributeType::Dexterity);
    EXPECT_EQ(PrimaryAttribute(SkillType::Shield), AttributeType::Strength);
}

TEST(Progression, TrainingSpendsTriesAndStopsAtTheCap) {
    // A percentage is the progress over the tries needed, 13 / 27 giving 48. It stops at 99 until
    // the skill advances, and is 0 at the top skill of 200.
    ExpectFigures({
        {TriesToAdvance(10, 0), 50},
        {TriesToAdvance(10, 2), 50},
        {TriesToAdvance(11, 1), 27},
        {TriesToAdvance(20, 1), 54},
        {SkillPercent(11, 13, 1), 48},
        {SkillPercent(10, INT64_MAX, 1), 99},
        {SkillPercent(200, 5000, 1), 0},
    });
    const struct {
        int Skill;
        std::int64_t Tries;
        int SkillAfter;
        std::int64_t ProgressAfter;
    } cases[] = {{10, 19, 10, 24}, {10, 50, 12, 3}, {199, 1'000'000'000, 200, 0}, {200, 1, 200, 0}};
    for (const auto& c : cases) {
        int skill = c.Skill;
        std::int64_t progress = 5;
        EXPECT_EQ(Train(skill, progress, c.Tries, 1), c.SkillAfter - c.Skill);
        EXPECT_EQ(std::pair(skill, progress), std::pair(c.SkillAfter, c.ProgressAfter));
    }
}

TEST(Progression, MonsterExperience) {
    // The rows of XpShare show halves going to the even number: 2.5 becomes 2 and 3.5 becomes 4. A
    // total of 0 yields 0 instead of a division by zero, and a monster is worth at least 1.
    ExpectFigures({
        {ReferenceMonsterHp(1), 15},
        {ReferenceMonsterHp(2), 31},
        {ReferenceMonsterHp(10), 175},
        {ReferenceMonsterHp(20), 400},
        {MonsterXp(1, 15, 1.5), 10},
        {MonsterXp(1, 15, 1.5, true), 15},
        {MonsterXp(10, 175, 6), 76},
        {MonsterXp(10, 0, 600), 68},
        {MonsterXp(20, 400, 11), 205},
        {MonsterXp(20, 400, 11, true), 310},
        {MonsterXp(0, 0, 0), 1},
        {XpShare(5, 1, 2), 2},
        {XpShare(7, 1, 2), 4},
        {XpShare(100, 1, 0), 0},
    });
    // Each level above the player adds 0.04, up to 1.2. Up to five levels below cost nothing, then
    // each takes 0.1, down to a floor of 0.1.
    ExpectFigures<double>({
        {LevelDifferenceXpFactor(10, 11), 1.04},
        {LevelDifferenceXpFactor(10, 20), 1.2},
        {LevelDifferenceXpFactor(10, 5), 1},
        {LevelDifferenceXpFactor(10, 4), 0.9},
        {LevelDifferenceXpFactor(20, 1), 0.1},
    });
}

class Experience : public testing::Test {
    void TearDown() override { Configure(XpCurve::Default()); }
};

TEST_F(Experience, BuiltInTable) {
    const struct {
        int Level;
        std::int64_t ToNext, Total;
    } rows[] = {
        {1, 60, 0},
        {2, 89, 60},
        {3, 132, 149},
        {4, 195, 281},
        {5, 289, 476},
        {10, 2053, 4150},
        {11, 2484, 6203},
        {20, 13811, 60142},
        {21, 15606, 73953},
        {30, 46883, 314538},
        {40, 121603, 1061731},
        {60, 470569, 6046932},
        {100, 3312796, 62891506},
        {101, 3379052, 66204302},
        {300, 173871767, 8590839978},
        {301, 175610485, 8764711745},
        {1000, 184158053571, 18407009021177},
    };
    // Tests both edges of a level. Level 3 begins at 149 and needs 132, so 149 and 280 both belong
    // to it, and 281 begins level 4.
    for (const auto& row : rows) {
        EXPECT_EQ(XpToAdvanceFrom(row.Level), row.ToNext);
        EXPECT_EQ(TotalXpFor(row.Level), row.Total);
        EXPECT_EQ(LevelFor(row.Total), row.Level);
        EXPECT_EQ(LevelFor(row.Total + row.ToNext - 1), row.Level);
    }
    EXPECT_EQ(LevelFor(INT64_MAX), 1000);
    // The divisor keeps its fraction, although MonsterXp gives a whole 10 for the first level.
    EXPECT_EQ(KillsToAdvance(1), 60 / 10.3);
    EXPECT_EQ(KillsToAdvance(10), 2053 / 76.0);

    EXPECT_THROW(LevelFor(-1), ArgumentOutOfRangeError);
    EXPECT_THROW(XpToAdvanceFrom(0), ArgumentOutOfRangeError);
    EXPECT_THROW(TotalXpFor(1001), ArgumentOutOfRangeError);
}

TEST_F(Experience, AnyCurveGrowsAndNeverOverflows) {
    EXPECT_THROW(Configure({.Level1 = 0}), ArgumentError);
    // A rejected curve must leave the one in force untouched.
    EXPECT_EQ(XpToAdvanceFrom(2), 89);

    // A level always costs at least 1 more than the one before, so shrinking by 50 percent gives
    // 101, and NaN or a level no range covers also adds 1. Where ranges overlap at level 2 the
    // first applies; the second then doubles 101 to 202.
    Configure({100, {{2, 2, -50}, {2, 3, 100}, {5, 5, std::nan("")}, {6, 0, 1e6}}});
    ExpectFigures({{XpToAdvanceFrom(2), 101},
                   {XpToAdvanceFrom(3), 202},
                   {XpToAdvanceFrom(4), 203},
                   {XpToAdvanceFrom(5), 204},
                   {XpToAdvanceFrom(1000), 9214157878975800},
                   {Curve().Level1, 100}});

    Configure({.Level1 = INT64_MAX});
    // The limit for one level is INT64_MAX / 1001, so even 999 levels at that limit add up without
    // overflowing.
    EXPECT_EQ(TotalXpFor(1000), 999 * 9214157878975800);
}

}  // namespace
}  // namespace Tessaril::Shared
