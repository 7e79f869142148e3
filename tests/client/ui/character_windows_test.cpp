/*
 * Drives the inventory, spell book and character windows through simulated taps, and checks the
 * hotbar's saved layout on its own. Each window fixture gives Show a lambda that draws its panel
 * from the fixture's fields. A test plays the server by changing those fields, draws a frame, and
 * then looks at the drawn text or at the messages that were sent. The hotbar tests go through
 * Load, which also writes the layout to the preferences that a later Load reads back.
 */
#include "base/text.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/content/spell_catalog.h"
#include "client/kit/skin_palette.h"
#include "client/ui/character/character_panel.h"
#include "client/ui/character/inventory_panel.h"
#include "client/ui/character/spell_book_panel.h"
#include "platform/storage/preferences.h"
#include "tests/client/ui/window_test_fixture.h"

namespace Tessaril::Client {
namespace {

using Testing::Frames;
using Testing::WindowFixture;

// The id is new on each call, so two items built from the same arguments are not equal. Tests
// refer back to the items held in Bag instead of building a second copy.
ItemView Item(std::string defId, int slot, int quantity = 1, Rarity rarity = Rarity::Common) {
    return {Guid::New(), std::move(defId), quantity, rarity, slot};
}

// Worn items keep their place in the same Slot field as backpack items, as the number of the
// EquipmentSlot.
ItemView Worn(std::string defId, EquipmentSlot slot, Rarity rarity = Rarity::Common) {
    return Item(std::move(defId), static_cast<int>(slot), 1, rarity);
}

class InventoryWindow : public WindowFixture {
protected:
    // The window's corner is at (230, 60).
    void TapRow(int row) { Tap(400, 150 + 52 * row); }
    // The grid has five columns with cells 88 apart. Cell 19 is column 4 of row 3, so the tap
    // lands at (982, 429).
    void TapCell(int cell) {
        const int row = cell / 5;
        Tap(630 + 88 * (cell % 5), 165 + 88 * row);
    }

    void SetUp() override {
        Panel.Open = true;
        // Arrived and Bag are read again whenever the window is drawn, so a change to either shows
        // after the next frame. A null inventory stands for one that has not come from the server
        // yet.
        Show([this] { Panel.Draw(Arrived ? &Bag : nullptr, Width(), Height(), Button, Send); });
    }

    InventoryPanel Panel;
    bool Arrived = true;
    // An item's index in Backpack is not its cell: the staff is Backpack[2] but lies in cell 19,
    // the last of the twenty.
    InventoryView Bag{
        .Equipment = {Worn("sword_moon", EquipmentSlot::MainHand, Rarity::Legendary),
                      Worn("robe_moonweave", EquipmentSlot::Body, Rarity::Rare)},
        .Backpack = {Item("bread", 0, 20), Item("potion_health_small", 1),
                     Item("staff_eclipse", 19, 1, Rarity::Mythic)},
        .BackpackSlots = 20,
        .WeightCenti = 1234,
        .CapacityCenti = 40000,
    };
};

TEST_F(InventoryWindow, TheUseButtonSaysWhatItDoesAndSendsTheItem) {
    // Weights are held in hundredths: 1234 shows as 12.3 and 40000 as 400.
    EXPECT_TRUE(App.FindText("Weight: 12.3/400"));
    EXPECT_TRUE(App.FindText("×20"));
    // A single item carries no count.
    EXPECT_FALSE(App.FindText("×1"));

    // The button is found by its caption, so the tap itself checks that the wording fits the item,
    // and the message must carry that item's id.
    const auto expectUse = [this](std::string_view key, const ItemView& item) {
        TapKey(key);
        EXPECT_EQ(TakeSent(), Frames{ItemMessages::UseItem(item.Id)}) << key;
    };
    TapRow(3);
    expectUse("ui.inventory.unequip", Bag.Equipment[0]);
    TapCell(0);
    expectUse("ui.inventory.eat", Bag.Backpack[0]);
    TapCell(1);
    expectUse("ui.inventory.use", Bag.Backpack[1]);
    TapCell(19);
    expectUse("ui.inventory.equip", Bag.Backpack[2]);

    // The selection follows the item to where the server puts it.
    Bag.Equipment.push_back(Bag.Backpack[2]);
    // The sword is still in Equipment, so two items now claim the main hand. The staff was added
    // last and must be the one shown.
    Bag.Equipment.back().Slot = static_cast<int>(EquipmentSlot::MainHand);
    Bag.Backpack.pop_back();
    App.Frame();
    EXPECT_EQ(CountKey("ui.inventory.unequip"), 1);
    EXPECT_FALSE(App.FindText(ItemCatalog::Name("sword_moon"))) << "the last item to claim a slot shows";

    TapRow(0);
    EXPECT_EQ(CountKey("ui.inventory.discard"), 0);
    App.TapText("✕");
    EXPECT_FALSE(Panel.Open);
}

TEST_F(InventoryWindow, DiscardingTakesTwoPressesOnTheSameItem) {
    // Three first presses in a row send nothing. Choosing the potion drops the question about the
    // bread, and closing the window and focusing the bread drops the one about the potion.
    TapCell(0);
    App.TapText("Discard");
    TapCell(1);
    App.TapText("Discard");
    Panel.Open = false;
    Panel.Focus(Bag.Backpack[0].Id);
    App.Frame();
    App.TapText("Discard");
    EXPECT_EQ(TakeSent(), Frames{});

    // The third press was on the bread, so its caption has become a question and one more press
    // confirms it.
    App.TapText("Discard ?");
    EXPECT_EQ(TakeSent(), Frames{ItemMessages::MoveItem(Bag.Backpack[0].Id, MoveItemTarget::Discard)});
    EXPECT_FALSE(App.Shows("Discard"));
}

TEST_F(InventoryWindow, ALargeBackpackScrollsAndLeavesTheButtonsFree) {
    Bag.BackpackSlots = 40;
    Bag.Backpack.push_back(Item("cheese", 39));
    // Forty slots make eight rows, so the last row must move up four rows, or 352, to lie where
    // row 3 was. The drag is longer than that and the list stops at its end, which puts slot 39
    // under the point of cell 19.
    App.Drag({700, 450}, {700, 20});
    TapCell(19);
    TapKey("ui.inventory.eat");
    EXPECT_EQ(TakeSent(), Frames{ItemMessages::UseItem(Bag.Backpack.back().Id)});
}

TEST_F(InventoryWindow, DescribesAnItemAtItsOwnRarity) {
    const ItemInfo bow{.Rarity = Rarity::Rare,
                       .Weight = 2.25,
                       .RequiredLevel = 8,
                       .Classes = {"archer", "monk"},
                       .Stats = {{"attack", 13}, {"range", 6}}};
    // The rarity passed in wins over the item's own Rare. It also scales the attack, 13 × 1.15 =
    // 14.95, while the range stays 6.
    EXPECT_EQ(InventoryPanel::Describe(bow, Rarity::Epic),
              "Epic  ·  Attack 14.95  ·  Range 6\nRequires level 8   Classes: Archer, Monk   Weight 2.25");

    const ItemInfo food{.Weight = 1, .Stats = {{"regen", 5}, {"duration", 90.9}, {"mana", 0.125}}};
    // Stats have their own formats: 90.9 seconds are cut to 1:30, and 0.125 shows as 0.12. Without
    // a required level that part is left out, and an empty class list reads as all.
    EXPECT_EQ(InventoryPanel::Describe(food, Rarity::Common),
              "Common  ·  Regeneration +5%  ·  Duration 1:30  ·  Mana 0.12\nClasses: all   Weight 1");
}

TEST_F(InventoryWindow, IsReadableAndCopesWithStrangeItems) {
    TapCell(19);
    ExpectReadableEverywhere("inventory");
    SetLanguage("es");
    EXPECT_TRUE(App.Shows(L10n::T("rarity.mythic")));

    // The id is far too long for any row, the quantity is the largest int, and 200 lies outside
    // the Rarity enum.
    Bag.Equipment.push_back(Worn(std::string(60000, 'x'), EquipmentSlot::Head));
    Bag.Backpack = {Item("bread", 0, INT_MAX, static_cast<Rarity>(200)), Item("no_such_item", 1, 7)};
    TapCell(0);
    // The bread itself is in the catalog, so the unknown label here comes from its rarity.
    EXPECT_TRUE(App.Shows(L10n::T("ui.common.unknown")));
    ExpectSurvivesTinyScreens();
    TapCell(1);
    // An id that the catalog lacks shows no count and offers no discard button, even when its cell
    // is tapped.
    EXPECT_FALSE(App.Shows("×7"));
    EXPECT_EQ(CountKey("ui.inventory.discard"), 0);

    Arrived = false;
    App.Frame();
    // While waiting, the message is the only text, so no title or button is drawn either.
    ASSERT_EQ(App.Texts().size(), 1u);
    EXPECT_EQ(CountKey("ui.common.wait"), 1);
    ExpectReadableEverywhere("inventory-waiting");
}

using Spells = std::vector<std::string>;

// An empty slot adds nothing between its commas. Six slots give five commas, so ice alone in the
// second slot reads ",ice,,,,".
std::string SlotsOf(const Hotbar& hotbar) {
    std::vector<std::string_view> ids(Hotbar::Slots);
    for (int slot = 0; slot < Hotbar::Slots; ++slot) ids[slot] = hotbar.Item(slot).value_or("");
    return Text::Join(ids, ",");
}

TEST(Hotbar, TakesInNewSpellsButNotThoseLeftOff) {
    Testing::TestApp app;
    Hotbar hotbar;
    Spells known{"fire", "ice", "bolt", "heal", "mist"};
    hotbar.Load(7, known, false);
    // Without premium a first load fills four slots. The fifth spell gets none, but it is still
    // recorded as known.
    EXPECT_EQ(Preferences::GetString("hotbar.7"), "fire,ice,bolt,heal,,");
    EXPECT_EQ(Preferences::GetString("hotbar.7.known"), "fire,ice,bolt,heal,mist");

    known.emplace_back("root");
    hotbar.Load(7, known, true);
    // Only root is new since the last load, so it takes the next slot that premium opens. Mist was
    // known before and counts as left off.
    EXPECT_EQ(SlotsOf(hotbar), "fire,ice,bolt,heal,root,");

    hotbar.Set(2, std::nullopt);
    // Heal already has a slot, so this swaps: heal moves to slot 1 and ice goes to slot 3. The two
    // indexes outside the bar are ignored.
    hotbar.Set(1, hotbar.Item(3));
    for (const int outside : {-1, 6}) hotbar.Set(outside, "mist");
    hotbar.Load(8, Spells{"mist"}, false);
    EXPECT_EQ(SlotsOf(hotbar), "mist,,,,,");

    app.Restart();
    hotbar.Load(7, known, false);
    // The layout of character 7 outlives both the load of character 8 and the restart. Root keeps
    // slot 4 although this load is without premium.
    EXPECT_EQ(SlotsOf(hotbar), "fire,heal,,ice,root,");
}

TEST(Hotbar, MendsWhatWasStored) {
    struct Case {
        const char* Stored;
        const char* KnownBefore;
        const char* Expected;
    };
    // In the first case the spell no longer known is dropped, ice keeps its place, and fire stays
    // off because it was known before. In the second case the seventh entry has no slot and is
    // ignored.
    const Case cases[] = {
        {"gone,ice", "fire,ice,gone", ",ice,,,,"},
        {",,,,,ice,fire", "fire,ice", ",,,,,ice"},
        {",ice,,,,", "", "fire,ice,,,,"},
        {"", "fire,ice", "fire,ice,,,,"},
    };
    const Testing::TestApp app;
    for (const auto& [stored, knownBefore, expected] : cases) {
        Preferences::SetString("hotbar.1", stored);
        Preferences::SetString("hotbar.1.known", knownBefore);
        Hotbar hotbar;
        hotbar.Load(1, Spells{"fire", "ice"}, false);
        EXPECT_EQ(SlotsOf(hotbar), expected) << stored;
    }
}

class SpellBookWindow : public WindowFixture {
protected:
    // The id must be in the catalog, as the result is used without a check.
    void TapSpell(std::string_view id) { TapKey(SpellCatalog::Get(id)->NameKey); }
    void TapSlot(int slot) { Tap(258 + 88 * slot, 598); }

    void SetUp() override {
        Panel.Open = true;
        Bar.Load(1, Known, false);
        Show([this] { Panel.Draw(Width(), Height(), ClassId, 11, Known, Bar, Premium, Button); });
    }

    SpellBookPanel Panel;
    Hotbar Bar;
    std::string ClassId = "mage_necromancer";
    Spells Known{"spark", "heal_light"};
    bool Premium = false;
};

TEST_F(SpellBookWindow, AssignsAndEmptiesSlots) {
    EXPECT_TRUE(App.FindText("Mana 17  ·  Cooldown 2s"));
    TapSpell("spark");
    EXPECT_EQ(CountKey("ui.spells.pick_slot"), 1);
    // Slot 4 needs premium. The tap explains that and keeps spark selected, so the next tap can
    // still place it.
    TapSlot(4);
    EXPECT_EQ(CountKey("ui.spells.premium_slot"), 1);
    TapSlot(1);
    // Spark came from slot 0, so the two spells change places.
    EXPECT_EQ(SlotsOf(Bar), "heal_light,spark,,,,");
    EXPECT_EQ(CountKey("ui.spells.help"), 1);
    EXPECT_EQ(CountKey("ui.spells.premium_slot"), 0);

    TapSpell("spark");
    TapSpell("area_flames");
    EXPECT_TRUE(App.FindText(L10n::T("ui.spells.locked", 6)));
    // Tapping the locked spell replaced spark as the selection. A locked spell cannot be assigned,
    // so the tap on slot 0 empties it.
    TapSlot(0);
    EXPECT_EQ(SlotsOf(Bar), ",spark,,,,");

    Premium = true;
    TapSpell("heal_light");
    TapSlot(5);
    EXPECT_EQ(SlotsOf(Bar), ",spark,,,,heal_light");

    TapSpell("spark");
    TapKey("ui.inventory.close");
    // The exchange reads that the window closed and opens it again in one step. The help line then
    // shows that spark is no longer selected.
    EXPECT_FALSE(std::exchange(Panel.Open, true));
    App.Frame();
    EXPECT_EQ(CountKey("ui.spells.help"), 1);
}

TEST_F(SpellBookWindow, IsReadable) {
    TapSpell("spark");
    ExpectReadableEverywhere("spell-book");
    ExpectSurvivesTinyScreens();

    ClassId = "no_such_class";
    Known.clear();
    App.Frame();
    EXPECT_EQ(CountKey("ui.spells.help"), 1) << "another character's selection is dropped";
    EXPECT_EQ(CountKey("ui.spells.none"), 1);
    ExpectReadableEverywhere("spell-book-empty");
}

class CharacterWindow : public WindowFixture {
protected:
    void SetUp() override {
        for (int i = 0; i < 6; ++i) Sheet->Attributes.push_back({static_cast<AttributeType>(i), 10 + 31 * i});
        for (int i = 0; i < 8; ++i) Sheet->Skills.push_back({static_cast<SkillType>(i), 10 + 14 * i, 14 * i});
        Panel.Open = true;
        // An empty Sheet is passed as null, the state before the server has sent one.
        Show([this] { Panel.Draw(Sheet ? &*Sheet : nullptr, Width(), Height(), Button); });
    }

    CharacterPanel Panel;
    std::optional<CharacterSheet> Sheet = CharacterSheet{.AttackSkill = SkillType::Sword,
                                                         .DamageMin = 12,
                                                         .DamageMax = 30,
                                                         .AttackIntervalMs = 2000,
                                                         .CritPermille = 55,
                                                         .Defense = 9};
};

TEST_F(CharacterWindow, ShowsTheFiguresAndExplainsTheTappedRow) {
    // The critical chance is held in thousandths, so 55 shows as 5.5%, and the 2000 ms interval
    // shows as 2.0 s.
    EXPECT_TRUE(App.FindText("Damage: 12–30\nOne attack every 2.0 s\nCritical chance: 5.5%\nDefense: 9"));
    TapKey("ui.attribute.strength");
    EXPECT_EQ(CountKey("ui.attribute.strength.desc"), 1);
    // A second tap on the same row hides its explanation again.
    TapKey("ui.attribute.strength");
    EXPECT_EQ(CountKey("ui.attribute.strength.desc"), 0);

    TapKey("ui.skill.shield");
    EXPECT_EQ(CountKey("ui.skill.shield.desc"), 1);
    EXPECT_EQ(App.FindText("Shield")->Tint, UiSkin::Gold);
    // Sword is gold without being tapped, because it is the sheet's AttackSkill. Axe is neither
    // tapped nor in use and keeps the plain colour.
    EXPECT_EQ(App.FindText("Sword")->Tint, UiSkin::Gold);
    EXPECT_EQ(App.FindText("Axe")->Tint, UiSkin::TextLight);
    ExpectReadableEverywhere("character");
}

TEST_F(CharacterWindow, CopesWithUnknownRowsAndNoSheet) {
    // Skill 200 is outside the enum, so the row must fall back to the unknown label and still
    // accept a tap.
    Sheet->Skills[0] = {static_cast<SkillType>(200), 65535, 255};
    App.Frame();
    TapKey("ui.common.unknown");
    ExpectReadable();
    ExpectSurvivesTinyScreens();

    Sheet.reset();
    ExpectReadableEverywhere("character-waiting");
    // The window can be closed even while there is no sheet to show.
    TapKey("ui.inventory.close");
    EXPECT_FALSE(Panel.Open);
}

}  // namespace
}  // namespace Tessaril::Client
