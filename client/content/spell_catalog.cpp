/*
 * Loads spells and classes into one set of tables on first use, and answers which spells a class
 * has and what its parent, sprite and attack range are. `ForClass` filters the sorted spells
 * through `ListsClass` and remembers the result. The definitions live outside the tables, so
 * pointers to spells survive `Clear`, while the lists and the views of parents end with it.
 */
#include "client/content/spell_catalog.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>

#include "base/string_map.h"
#include "base/text.h"
#include "client/content/content_records.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::SpellCatalog {
namespace {

constexpr int DefaultCooldownMs = 2000;
constexpr int DefaultAttackRange = 1;

using SpellList = std::vector<const SpellInfo*>;

/// What has been handed out, and so outlives `Clear`.
struct Kept {
    // A deque keeps its elements in place as it grows at the end, so the tables can point into it.
    std::deque<SpellInfo> Definitions;
};

struct ClassInfo {
    int AttackRange = DefaultAttackRange;
    std::optional<std::string> Parent;
    std::string Sprite;
};

SpellInfo ReadSpell(const Json& json) {
    SpellInfo spell;
    spell.Id = json["id"].Required().String();
    spell.NameKey = json["name"].String();
    spell.DescriptionKey = json["description"].String();
    spell.ManaCost = json["manaCost"].Int();
    spell.CooldownMs = json["cooldownMs"].Int(DefaultCooldownMs);
    spell.Target = json["target"].String(spell.Target);
    spell.Range = json["range"].Int(spell.Range);
    spell.Effect = json["effect"].String(spell.Effect);
    spell.Element = json["element"].String(spell.Element);
    spell.Visual = json["visual"].String();
    spell.MinLevel = json["minLevel"].Int(spell.MinLevel);
    spell.Classes = json["classes"].Strings();
    return spell;
}

// Level decides, then the id: "b" at 3, "a" at 3 and "z" at 1 come out as z, a, b. Ids are unique
// in the list, so the result does not depend on the map's order.
bool ComesBefore(const SpellInfo* a, const SpellInfo* b) {
    return a->MinLevel != b->MinLevel ? a->MinLevel < b->MinLevel : Text::CompareOrdinal(a->Id, b->Id) < 0;
}

struct Tables {
    StringMap<const SpellInfo*> Spells;
    SpellList Ordered;
    StringMap<ClassInfo> Classes;
    /// The answers of `ForClass`.
    StringMap<SpellList> ByClass;

    void Load() {
        ForEachContentRecord("Spells", [this](const Json& json) {
            const SpellInfo& spell = RunState<Kept>().Definitions.emplace_back(ReadSpell(json));
            Spells[spell.Id] = &spell;
        });
        // Taken from the map, so a repeated id appears once, with its last definition.
        for (const auto& [id, spell] : Spells) Ordered.push_back(spell);
        std::ranges::sort(Ordered, ComesBefore);
        ForEachContentRecord("Classes", [this](const Json& json) { AddClass(json); });
    }

    void AddClass(const Json& json) {
        const std::string id = json["id"].Required().String();
        const int attackRange = json["attackRange"].Int(DefaultAttackRange);
        const Json parent = json["parentClass"];
        // Without a sprite of its own, a class takes its parent's id, or else its own: "monk"
        // under "fighter" gives "fighter".
        std::string sprite = json["sprite"].String(parent.String(id));

        ClassInfo& info = Classes[id];
        // A repeated class replaces range and sprite, even with defaults.
        info.AttackRange = attackRange;
        info.Sprite = std::move(sprite);
        // A later entry that names no parent keeps the earlier one's.
        if (!parent.IsNull()) info.Parent = parent.String();
    }
};

Tables& Loaded() {
    return RunState<LazyTable<Tables>>().Get();
}

}  // namespace

const SpellInfo* Get(std::string_view spellId) {
    const auto* spell = Lookup(Loaded().Spells, spellId);
    return spell != nullptr ? *spell : nullptr;
}

const SpellList& ForClass(std::string_view classId) {
    Tables& tables = Loaded();
    if (const SpellList* known = Lookup(tables.ByClass, classId)) return *known;

    // `ListsClass` adds nothing to `ByClass`, so the reference holds while the list fills. An
    // empty result is remembered too.
    SpellList& spells = tables.ByClass[std::string(classId)];
    std::ranges::copy_if(tables.Ordered, std::back_inserter(spells),
                         [classId](const SpellInfo* spell) { return ListsClass(spell->Classes, classId); });
    return spells;
}

std::optional<std::string_view> ParentOf(std::string_view classId) {
    const ClassInfo* info = Lookup(Loaded().Classes, classId);
    if (info == nullptr) return std::nullopt;
    // The view points into the table. It is unset for a class without a parent, as for an unknown
    // class.
    return info->Parent;
}

bool ListsClass(const std::vector<std::string>& classes, std::string_view classId) {
    const auto parent = ParentOf(classId);
    // Only the direct parent counts, not the parent's parent. An unset parent equals no listed
    // name, and an empty list gives false, so a spell that lists no class belongs to none.
    return std::ranges::any_of(classes, [&](std::string_view listed) { return listed == classId || listed == parent; });
}

std::string SpriteFor(std::string_view classId) {
    const ClassInfo* info = Lookup(Loaded().Classes, classId);
    // An unknown class is taken as the name of its own sprite.
    return info != nullptr ? info->Sprite : std::string(classId);
}

int AttackRange(std::string_view classId) {
    const ClassInfo* info = Lookup(Loaded().Classes, classId);
    return info != nullptr ? info->AttackRange : DefaultAttackRange;
}

void Clear() {
    RunState<LazyTable<Tables>>().Clear();
}

}  // namespace Tessaril::Client::SpellCatalog
