/*
 * Turns small JSON documents into texts, items, spells, classes and NPCs, and checks what the
 * lookups give back for complete, partial, repeated and malformed entries. The fixture puts files
 * into a temporary app as shipped or downloaded content. The item, spell and NPC catalogs are
 * static caches that read their files on first use and hold them until cleared, so a test must
 * place its files before its first lookup, or clear the cache after a change. L10n differs in that
 * the tests load it explicitly. The last test leaves the fixture out and reads the content a plain
 * test app finds.
 */
#include "base/json.h"
#include "client/content/item_catalog.h"
#include "client/content/l10n.h"
#include "client/content/npc_catalog.h"
#include "client/content/spell_catalog.h"
#include "tests/client/content/content_fixture.h"

namespace Tessaril::Client {
namespace {

using Strings = std::vector<std::string>;
using Locales = Testing::ContentFixture;
using Catalogs = Testing::ContentFixture;

// Keeps the order in which ForClass returns the spells, so a comparison with the result checks
// order and duplicates as well as membership.
Strings SpellsOf(std::string_view classId) {
    Strings ids;
    for (const SpellInfo* spell : SpellCatalog::ForClass(classId)) ids.push_back(spell->Id);
    return ids;
}

TEST_F(Locales, TheStoredChoiceWinsOverTheDevice) {
    EXPECT_EQ(L10n::Locale(), "pt-BR");
    // Restarts the app under the given device language and loads without naming a locale, which
    // leaves the choice to L10n. "pt" widens to "pt-BR", and "de", which has no match, ends at
    // "en".
    const auto startIn = [this](const char* language) {
        App.Options.Language = language;
        App.Restart();
        L10n::Load();
        return L10n::Locale();
    };
    EXPECT_EQ(startIn("pt"), "pt-BR");
    EXPECT_EQ(startIn("es"), "es");
    EXPECT_EQ(startIn("de"), "en");
    // SetLocale has to outlast a restart: the next start runs on a "pt" device and must still come
    // up in "es".
    L10n::SetLocale("es");
    EXPECT_EQ(startIn("pt"), "es");
}

TEST_F(Locales, LaterFilesWinAndMalformedOnesAreSkippedWhole) {
    Ship("Locales/en/a.json", R"({"hit": "early", "gift": "{1} gave you {0} gold"})");
    Ship("Locales/en/b.json", R"({"hit": "late"})");
    // "hit" is well formed here, but the number under "count" spoils the file. "late" must survive
    // from b.json, which shows that no part of a rejected file is taken over.
    Ship("Locales/en/c.json", R"({"hit": "broken", "count": 3})");
    Ship("Locales/en/d.json", "null");
    Ship("Locales/en/e.json", "");
    L10n::Load("en");

    EXPECT_EQ(L10n::T("hit"), "late");
    // Keys are case sensitive, and an unknown key comes back as its own text.
    EXPECT_EQ(L10n::T("Hit"), "Hit");
    // Placeholders go by number, not by position: {1} takes the second argument and {0} the first.
    // The second argument is itself "{0}" and must come out unchanged, so inserted text is not
    // filled a second time.
    EXPECT_EQ(L10n::T("gift", 25, "{0}"), "{0} gave you 25 gold");
    EXPECT_EQ(App.CountLogged("Traduções"), 1);
    EXPECT_TRUE(App.Logged("Locales/en/c.json"));
}

TEST_F(Locales, TextsOutliveTheirKeyAndTheirLocale) {
    Ship("Locales/en/ui.json", R"({"play": "Enter the world of Tessaril"})");
    L10n::Load("en");
    // Both results are held as references across the change of locale below. A lookup that
    // returned storage owned by the current locale, or by the key passed in, would leave them
    // dangling.
    const std::string& known = L10n::T("play");
    const std::string& unknown = L10n::T(L10n::DisconnectKey(DisconnectReason::LoggedInElsewhere));

    L10n::SetLocale("fr");
    EXPECT_EQ(L10n::T("play"), "play");
    EXPECT_TRUE(App.Logged("Traduções não encontradas"));
    EXPECT_EQ(known, "Enter the world of Tessaril");
    EXPECT_EQ(unknown, "net.disconnect.logged_in_elsewhere");
    // A reason without a name of its own puts its number into the key, so 200 still gives a key
    // that can be shown.
    EXPECT_EQ(L10n::DisconnectKey(DisconnectReason{200}), "net.disconnect.200");
}

TEST_F(Catalogs, ItemsAreReadWithDefaultsAndTheLastDefinitionWins) {
    // Each odd member of "rag" falls back instead of raising: a null slot reads as "none", "Rare"
    // with a capital as Common, and a class list that is plain text as empty. The first "axe" is
    // there to be replaced by the one in b.json.
    Ship("Items/a.json", R"([{"id": "axe", "weight": 1},
        {"id": "rag", "slot": null, "rarity": "Rare", "requirements": {"classes": "mage"}, "baseStats": []}])");
    Ship("Items/b.json",
         R"([{"id": "axe", "name": "item.axe", "slot": "main_hand", "rarity": "legendary", "weight": 2.5,
        "type": "weapon", "subtype": "axe", "sellPrice": 40, "requirements": {"level": 8, "classes": ["warrior"]},
        "baseStats": {"range": 1, "attack": 12.5}}])");

    const ItemInfo& axe = *ItemCatalog::Get("axe");
    EXPECT_EQ(std::tie(axe.Slot, axe.Rarity, axe.Weight, axe.Type, axe.Subtype, axe.SellPrice, axe.RequiredLevel,
                       axe.Classes),
              std::tuple("main_hand", Rarity::Legendary, 2.5, "weapon", "axe", 40, 8, Strings{"warrior"}));
    // Stats keep the order of the document. Sorted by name, "attack" would come first.
    EXPECT_EQ(axe.Stats.front().Name, "range");
    EXPECT_EQ(axe.StatOf("attack"), 12.5);

    const ItemInfo& rag = *ItemCatalog::Get("rag");
    EXPECT_EQ(std::tie(rag.Slot, rag.Rarity, rag.Classes), std::tuple("none", Rarity::Common, Strings{}));

    EXPECT_EQ(ItemCatalog::Name("axe"), "item.axe");
    EXPECT_EQ(ItemCatalog::Name("Axe"), "Axe");
    EXPECT_EQ(ItemCatalog::Get("Axe"), nullptr);
}

TEST(ItemInfo, IconsCategoriesAndColours) {
    using enum EquipmentSlotIcon;
    // Rows are built so that two rules compete. The id "staff_guard" suggests a weapon, but its
    // slot and type make it a shield; heal with mana is a potion, while heal with regen is food;
    // regen on something not consumable is just a bag.
    const struct {
        ItemInfo Item;
        EquipmentSlotIcon Icon;
        std::string_view Category;
    } cases[] = {
        {{.Id = "wraps_iron", .Slot = "main_hand", .Type = "weapon", .Subtype = "fist"}, Fist, "fist"},
        {{.Id = "mace_1", .Slot = "main_hand", .Type = "weapon", .Subtype = "mace"}, Weapon, "weapon"},
        {{.Id = "robe_red", .Slot = "body", .Type = "armor"}, Robe, "armor"},
        {{.Id = "staff_guard", .Slot = "off_hand", .Type = "shield"}, Shield, "armor"},
        {{.Slot = "ring", .Type = "ring"}, Ring, "accessory"},
        {{.Id = "gold", .Consumable = true}, Coin, "consumable"},
        {{.Stats = {{"heal", 50}, {"mana", 30}}, .Consumable = true}, Potion, "consumable"},
        {{.Stats = {{"mana", 30}}, .Consumable = true}, ManaPotion, "consumable"},
        {{.Stats = {{"heal", 20}, {"regen", 5}}, .Consumable = true}, Food, "consumable"},
        {{.Stats = {{"regen", 5}}}, Bag, "other"},
    };
    for (const auto& c : cases) {
        // The address difference gives the row's index, which is how a failure names its case.
        EXPECT_EQ(c.Item.Icon(), c.Icon) << &c - cases;
        EXPECT_EQ(ItemCatalog::Category(c.Item), c.Category) << &c - cases;
    }
    EXPECT_EQ(ItemCatalog::RarityColor(Rarity::Mythic), Color(1, 0.3f, 0.3f));
    for (const int unknown : {-1, 6}) EXPECT_EQ(ItemCatalog::RarityColor(Rarity{unknown}), Color(0.9f, 0.9f, 0.9f));
}

TEST_F(Catalogs, SpellsAreReadWithDefaults) {
    Ship("Spells/a.json", R"([{"id": "bolt"}, {"id": "mend", "name": "n", "description": "d", "manaCost": 10,
        "cooldownMs": 500, "target": "self", "range": 3, "effect": "heal", "visual": "glow", "minLevel": 5}])");

    // An entry with nothing but an id shows the defaults: a cooldown of 2000 ms, a range of 1, a
    // target needed and no cost even at level 50. The cost of "mend" grows with level, from a base
    // of 10 to 17 at level 15.
    const SpellInfo& bolt = *SpellCatalog::Get("bolt");
    EXPECT_EQ(std::tuple(bolt.CooldownMs, bolt.Range, bolt.NeedsTarget(), bolt.CostAt(50), bolt.Color()),
              std::tuple(2000, 1, true, 0, Color(0.45f, 0.75f, 1)));
    const SpellInfo& mend = *SpellCatalog::Get("mend");
    EXPECT_EQ(std::tuple(mend.CooldownMs, mend.Range, mend.NeedsTarget(), mend.CostAt(15), mend.Color()),
              std::tuple(500, 3, false, 17, Color(0.45f, 1, 0.5f)));
    EXPECT_EQ(std::tie(mend.NameKey, mend.DescriptionKey, mend.Visual), std::tuple("n", "d", "glow"));
}

TEST_F(Catalogs, AClassInheritsFromItsParentButNoFurther) {
    Ship("Spells/a.json", R"([{"id": "mist", "minLevel": 5, "classes": ["mage", "druid"]},
        {"id": "fire", "classes": ["mage"]}, {"id": "Thorn", "classes": ["druid"]}, {"id": "kick", "classes": ["monk"]}])");
    // "elder" is defined twice, and the second entry adds a sprite without losing the parent given
    // by the first. NPCs behave differently: there a later entry drops members it does not repeat.
    Ship("Classes/a.json", R"([{"id": "mage", "attackRange": 4}, {"id": "druid", "parentClass": "mage"},
        {"id": "elder", "parentClass": "druid"}, {"id": "elder", "sprite": "sage"}])");

    // "mist" lists both mage and druid but appears once. "Thorn" precedes "fire" although it comes
    // later in the file, as capitals sort before small letters in byte order.
    EXPECT_EQ(SpellsOf("druid"), (Strings{"Thorn", "fire", "mist"}));
    // Inheritance goes one step up. "elder" gets the spells that name druid, but not "fire", which
    // names only mage, the parent of its parent.
    EXPECT_EQ(SpellsOf("elder"), (Strings{"Thorn", "mist"}));

    const auto traits = [](std::string_view id) {
        return std::tuple(SpellCatalog::AttackRange(id), SpellCatalog::SpriteFor(id), SpellCatalog::ParentOf(id));
    };
    EXPECT_EQ(traits("mage"), std::tuple(4, "mage", std::nullopt));
    // The sprite comes from the parent when the class has none, but the attack range does not:
    // mage has 4 and druid still gets the default of 1.
    EXPECT_EQ(traits("druid"), std::tuple(1, "mage", "mage"));
    EXPECT_EQ(traits("elder"), std::tuple(1, "sage", "druid"));
    EXPECT_EQ(traits("bard"), std::tuple(1, "bard", std::nullopt));

    const ItemInfo wand{.Classes = {"mage"}};
    EXPECT_TRUE(ItemCatalog::ClassAllowed(wand, "druid"));
    EXPECT_FALSE(ItemCatalog::ClassAllowed(wand, "elder"));
    // Without a class to check, or without a class list on the item, nothing is refused.
    EXPECT_TRUE(ItemCatalog::ClassAllowed(wand, std::nullopt));
    EXPECT_TRUE(ItemCatalog::ClassAllowed({}, "elder"));
}

TEST_F(Catalogs, AnyShopMemberMakesAShopkeeper) {
    // A shop counts by the presence of its member, so null makes "smith" a shopkeeper. The entry
    // without an id is passed over, which leaves two NPCs, whereas an item without an id raises.
    Ship("Npcs/a.json",
         R"([{"id": "smith", "name": "npc.smith", "shop": null}, {"shop": {}}, {"id": "monk", "shop": {}}])");
    Ship("Npcs/b.json", R"([{"id": "monk"}])");

    EXPECT_EQ(NpcCatalog::All().size(), 2U);
    EXPECT_TRUE(NpcCatalog::HasShop("smith"));
    EXPECT_FALSE(NpcCatalog::HasShop("monk") || NpcCatalog::HasShop("ghost"));
    EXPECT_EQ(NpcCatalog::NameKey("smith"), "npc.smith");
    EXPECT_EQ(NpcCatalog::NameKey("monk"), "monk");
    EXPECT_FALSE(NpcCatalog::NameKey("ghost"));
}

TEST_F(Catalogs, AMalformedFileRaisesOnceAndKeepsWhatCameBefore) {
    Ship("Items/a.json", R"([{"id": "first"}])");
    for (const char* bad : {"null", "{}", "[null]", R"([{"name": "no id"}])", R"([{"id": "b", "weight": {}}])",
                            R"([{"id": "b", "baseStats": {"heal": null}}])"}) {
        Ship("Items/b.json", bad);
        ItemCatalog::Clear();
        EXPECT_THROW(ItemCatalog::Get("first"), JsonError) << bad;
        // The failed read counts as done, so the second lookup does not raise again and finds what
        // a.json had supplied. The entry being read when the error came is not kept.
        EXPECT_NE(ItemCatalog::Get("first"), nullptr) << bad;
        EXPECT_EQ(ItemCatalog::Get("b"), nullptr) << bad;
    }

    Ship("Spells/a.json", R"([{"id": "bolt", "classes": ["mage"]}, {"id": "fire", "classes": "mage"}])");
    // Asking for a class trait also reads the spells, so a bad spell file surfaces here.
    // Afterwards "bolt" can be found by id, yet the list for mage stays empty although "bolt"
    // names that class.
    EXPECT_THROW(SpellCatalog::AttackRange("mage"), JsonError);
    EXPECT_NE(SpellCatalog::Get("bolt"), nullptr);
    EXPECT_EQ(SpellsOf("mage"), Strings{});
}

TEST_F(Catalogs, AContentChangeReloadsEachCacheInOrder) {
    const auto publish = [](const std::string& word) {
        Download("Locales/en/a.json", R"({"word": ")" + word + R"("})");
        for (const std::string folder : {"Items", "Spells", "Npcs"}) {
            Download(folder + "/a.json", R"([{"id": "x", "classes": ["mage"], "name": ")" + word + R"("}])");
        }
    };
    Strings seen;
    const auto look = [&seen] {
        // One letter per cache, in the order texts, items, spells, NPCs, so "nnoo" means the first
        // two have been reloaded and the others still hold old content.
        seen.push_back(Text::Concat(L10n::T("word"), ItemCatalog::Get("x")->NameKey,
                                    SpellCatalog::ForClass("mage").at(0)->NameKey, *NpcCatalog::NameKey("x")));
    };
    publish("o");
    L10n::Load("en");
    look();
    // These pointers are kept across the clearing of their catalogs and must still show the old
    // "o" afterwards.
    const ItemInfo* heldItem = ItemCatalog::Get("x");
    const SpellInfo* heldSpell = SpellCatalog::Get("x");

    // Looking between the steps shows that they run in order and that each one refreshes a single
    // cache. The listener added to Changed looks last and must see "nnnn", so listeners run after
    // the steps.
    ContentStore::SetReloadSteps({look, [] { L10n::Load(L10n::Locale()); }, look, ItemCatalog::Clear, look,
                                  SpellCatalog::Clear, look, NpcCatalog::Clear});
    ContentStore::Changed().Add(look);
    publish("n");
    ContentStore::NotifyChanged();

    EXPECT_EQ(seen, (Strings{"oooo", "oooo", "nooo", "nnoo", "nnno", "nnnn"}));
    EXPECT_EQ(heldItem->NameKey + heldSpell->NameKey, "oo");
}

TEST(ShippedContent, LoadsInEveryLocaleWithoutAWarning) {
    const Testing::TestApp app;
    for (const std::string_view locale : L10n::Locales) {
        L10n::Load(locale);
        // An untranslated key comes back as itself, so a name equal to its key would reveal a
        // locale that lacks the text.
        EXPECT_NE(ItemCatalog::Name("gold"), ItemCatalog::Get("gold")->NameKey) << locale;
    }
    EXPECT_FALSE(SpellsOf("mage").empty());
    EXPECT_FALSE(NpcCatalog::All().empty());
    EXPECT_FALSE(app.Logged("Traduções"));
}

}  // namespace
}  // namespace Tessaril::Client
