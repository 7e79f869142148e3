/*
 * Reads four folders of JSON content into typed records. One folder reader lists the files, treats
 * each file as an array and hands every element to the reader function for its kind, then fills in
 * the id and name itself. The reader functions build a record from its defaults and hold no state,
 * so they can run in any order. Words that stand for enumeration values are turned into numbers by
 * their place in a name list, which ties those lists to the order of the enumerations.
 */
#include "tools/standin/tables.h"

#include <algorithm>
#include <span>

#include "base/files.h"
#include "base/json.h"
#include "shared/rules/catalog_entry.h"

namespace Tessaril::StandIn {
namespace {

// The names of each enumeration's values, in their order.
constexpr std::string_view SkillNames[] = {"fist", "sword", "axe", "club", "distance", "shield", "magic", "forging"};
// The order has to match `EquipmentSlot`, since `Parse` casts the position: "legs" is entry 3 and
// so becomes value 3. "none" stands first because the first entry is also the answer for an
// unknown name.
constexpr std::string_view SlotNames[] = {"none",     "head", "body",   "legs", "feet",    "main_hand",
                                          "off_hand", "ring", "amulet", "ammo", "backpack"};
// "enemy" comes first and is therefore the target of a spell whose target word isn't listed.
constexpr std::string_view TargetNames[] = {"enemy", "self", "area", "enemy_area", "allies"};

/// An unknown name gives the first value.
template <class Enum>
Enum Parse(std::span<const std::string_view> names, std::string_view name) {
    // "axe" stands at position 2 of `SkillNames` and gives the `SkillType` with value 2; a word
    // that isn't there ends at `names.end()` and gives 0.
    const auto found = std::ranges::find(names, name);
    return static_cast<Enum>(found != names.end() ? found - names.begin() : 0);
}

// Keeps an absent value apart from an empty text: JSON null gives no value, while "" stays a
// string.
std::optional<std::string> OptionalText(const Json& json) {
    return json.IsNull() ? std::nullopt : std::optional(json.String());
}

// The result is ordered by stat name, not by the order in the file.
std::map<std::string, double> ReadStats(const Json& json) {
    std::map<std::string, double> stats;
    for (const auto& [name, value] : json.Members()) stats[name] = value.Double();
    return stats;
}

ClassDefinition ReadClass(const Json& json) {
    ClassDefinition cls;
    cls.ParentClass = OptionalText(json["parentClass"]);
    cls.Sprite = OptionalText(json["sprite"]);
    cls.SubclassChoiceLevel = json["subclassChoiceLevel"].Int();
    // The argument is the value the definition starts with, so the default is written once, in
    // `ClassDefinition`. The same pattern serves the other fields that pass their own value.
    cls.AttackRange = json["attackRange"].Int(cls.AttackRange);
    cls.AttackEffect = OptionalText(json["attackEffect"]);
    cls.MoveSpeed = json["moveSpeed"].Double(cls.MoveSpeed);
    cls.DefensePerLevel = json["defensePerLevel"].Double();
    cls.DodgePerDexterity = json["dodgePerDexterity"].Double();
    cls.HpPerLevel = json["hpPerLevel"].Int();
    cls.ManaPerLevel = json["manaPerLevel"].Int();
    cls.CapacityPerLevel = json["capacityPerLevel"].Int();
    for (const auto& [name, growth] : ReadStats(json["attributeGrowth"])) {
        // A name that isn't in `AttributeNames` counts as the first attribute, strength.
        cls.AttributeGrowth[Parse<AttributeType>(AttributeNames, name)] = growth;
    }
    for (const auto& [name, multiplier] : ReadStats(json["skillMultipliers"])) {
        cls.SkillMultipliers[Parse<SkillType>(SkillNames, name)] = multiplier;
    }
    cls.StartingItems = json["startingItems"].Strings();
    return cls;
}

ItemDefinition ReadItem(const Json& json) {
    ItemDefinition item;
    item.Subtype = OptionalText(json["subtype"]);
    item.Slot = Parse<EquipmentSlot>(SlotNames, json["slot"].String());
    item.TwoHanded = json["twoHanded"].Bool();
    // The names come from the shared `CatalogEntry`, so their order there must match `Rarity`.
    item.Rarity = Parse<Rarity>(CatalogEntry::Rarities, json["rarity"].String());
    item.Weight = json["weight"].Double();
    item.MaxStack = json["maxStack"].Int(item.MaxStack);
    item.Requirements.Level = json["requirements"]["level"].Int();
    item.Requirements.Classes = json["requirements"]["classes"].Strings();
    item.BaseStats = ReadStats(json["baseStats"]);
    item.BuyPrice = json["buyPrice"].Int();
    item.SellPrice = json["sellPrice"].Int();
    return item;
}

// No amount is not the same as an amount of 0: a spell without "damage" or "heal" leaves that
// field empty.
std::optional<SpellAmount> ReadAmount(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    return SpellAmount{json["min"].Int(), json["max"].Int(), json["perLevel"].Double()};
}

SpellDefinition ReadSpell(const Json& json) {
    SpellDefinition spell;
    spell.Classes = json["classes"].Strings();
    spell.MinLevel = json["minLevel"].Int(spell.MinLevel);
    spell.ManaCost = json["manaCost"].Int();
    spell.CooldownMs = json["cooldownMs"].Int(spell.CooldownMs);
    spell.Target = Parse<SpellTarget>(TargetNames, json["target"].String());
    spell.Range = json["range"].Int(spell.Range);
    spell.Radius = json["radius"].Int(spell.Radius);
    spell.Hits = json["hits"].Int(spell.Hits);
    spell.Damage = ReadAmount(json["damage"]);
    spell.Heal = ReadAmount(json["heal"]);
    spell.LifeSteal = json["lifeSteal"].Double();
    spell.StunMs = json["stunMs"].Int();
    // Without a "buff" object the spell keeps an empty `Buff`, not one with a duration of 0.
    if (const Json buff = json["buff"]; !buff.IsNull()) {
        spell.Buff = SpellBuff{buff["durationMs"].Int(), ReadStats(buff["stats"]), ReadStats(buff["perLevel"])};
    }
    return spell;
}

NpcDefinition ReadNpc(const Json& json) {
    NpcDefinition npc;
    npc.Sprite = json["sprite"].String();
    npc.GreetsNewPlayersWith = OptionalText(json["greetsNewPlayersWith"]);
    for (const auto& [name, page] : json["dialog"].Members()) {
        // Creates the page on first use. The reference serves this one round of the loop, before
        // another page is added.
        DialogNode& node = npc.Dialog[name];
        node.Text = page["text"].String();
        for (const Json& option : page["options"].Items()) {
            node.Options.push_back({option["text"].String(), OptionalText(option["goto"]),
                                    OptionalText(option["action"]), OptionalText(option["condition"])});
        }
    }
    // An NPC without "shop" has no `Shop`, and `Trade` tests for that. A shop that doesn't mention
    // "buys" does buy from players.
    if (const Json shop = json["shop"]; !shop.IsNull())
        npc.Shop = NpcShop{shop["sells"].Strings(), shop["buys"].Bool(true)};
    // The order of the routes matters: `Trade::OnTravel` gets a route as its index in this vector.
    for (const Json& route : json["travel"].Items()) {
        npc.Travel.push_back(
            {route["to"].String(), route["name"].String(), route["price"].Int(), route["premium"].Bool()});
    }
    return npc;
}

// `Record` is deduced from the function passed in. Records keep the order of `Files::List` and,
// within a file, the order of the array.
template <class Record>
std::vector<Record> ReadFolder(const std::string& folder, Record (*read)(const Json&)) {
    std::vector<Record> records;
    for (const std::string& file : Files::List(folder)) {
        for (const Json& json : Json::Parse(Files::ReadText(Files::Join(folder, file))).Items()) {
            // This reference holds until the next `emplace_back`, which may move the records to
            // new storage.
            Record& record = records.emplace_back(read(json));
            // The id alone goes through `Required()`, as `FindById` and the references between
            // tables depend on it.
            record.Id = json["id"].Required().String();
            record.Name = json["name"].String();
        }
    }
    return records;
}

}  // namespace

Tables::Tables(const std::string& contentFolder)
    : Classes(ReadFolder(Files::Join(contentFolder, "Classes"), ReadClass)),
      Items(ReadFolder(Files::Join(contentFolder, "Items"), ReadItem)),
      Spells(ReadFolder(Files::Join(contentFolder, "Spells"), ReadSpell)),
      Npcs(ReadFolder(Files::Join(contentFolder, "Npcs"), ReadNpc)) {}

}  // namespace Tessaril::StandIn
