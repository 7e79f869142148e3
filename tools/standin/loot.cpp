/*
 * A dead monster leaves a corpse in the realm, with its loot already rolled, until it decays or
 * its items are taken. Every way of taking goes through Take with a filter that picks the items,
 * and Take hands them to Items::Give one at a time. Corpses count only within reach of the player.
 * An emptied corpse stays until RemoveDecayed drops it.
 */
#include "tools/standin/loot.h"

#include <algorithm>

#include "base/string_map.h"
#include "shared/rules/item_rarity.h"
#include "tools/standin/items.h"

namespace Tessaril::StandIn::Loot {
namespace {

constexpr int Reach = 3;

using Filter = std::function<bool(const LootItem&)>;

// Quantity is ignored, so piles of different sizes are of one kind.
bool SameKind(const LootItem& a, const LootItem& b) {
    return a.DefId == b.DefId && a.Rarity == b.Rarity;
}

Corpse& Reachable(Realm& realm, const Player& player, EntityId id) {
    Corpse* corpse = Lookup(realm.Corpses, id);
    // A missing corpse and one too far away give the same refusal.
    Require(corpse != nullptr && Reaches(player, *corpse, Reach), "loot.too_far");
    return *corpse;
}

/// What does not fit stays, with a notice, and the rest is still taken. Gives whether anything was wanted.
bool Take(const Realm& realm, Player& player, Corpse& corpse, const Filter& wanted) {
    bool any = false;
    std::vector<LootItem> left;
    for (const LootItem& item : corpse.Items) {
        if (!wanted(item)) {
            left.push_back(item);
            continue;
        }
        any = true;
        try {
            // One call for each item, so a refusal concerns that item alone and later ones still
            // get their chance.
            Items::Give(realm, player, item);
        } catch (const Refusal& refusal) {
            realm.Send(player, ItemMessages::SystemMessage(refusal.what()));
            left.push_back(item);
        }
    }
    // Replaced only after the loop, because the filter in OnTake works out an item's index from
    // its address in this list.
    corpse.Items = std::move(left);
    return any;
}

void TakeAround(Realm& realm, Player& player, int radius, const Filter& wanted) {
    bool any = false;
    for (auto& [id, corpse] : realm.Corpses) {
        // Take runs for each corpse in reach, even after one has yielded something. Wanted items
        // that didn't fit count too, so the refusal below means that nothing matched.
        if (Reaches(player, corpse, radius) && Take(realm, player, corpse, wanted)) any = true;
    }
    Require(any, "loot.nothing_around");
}

void Show(const Realm& realm, const Player& player, const Corpse& corpse) {
    realm.Send(player, LootMessages::CorpseContents(corpse.Id, corpse.Kind->Name, corpse.Items));
}

}  // namespace

void LeaveCorpse(Realm& realm, const Monster& monster) {
    double luck = 1;
    // Bonuses multiply: events of 1.5 and 2 give 3, which raises a chance of 0.2 to 0.6.
    for (const EventView& event : realm.Events) luck *= event.DropBonus;

    Corpse corpse{{realm.NextId++, monster.Map, monster.At}, monster.Kind, realm.Now};
    for (const LootEntry& entry : monster.Kind->Loot) {
        // A monster without a home drops every entry, and no dice are rolled for the chance.
        if (monster.Home != nullptr && realm.Dice.NextDouble() >= entry.Chance * luck) continue;
        LootItem item = Items::Plain(realm, entry.Item, realm.Roll(entry.MinQty, entry.MaxQty));
        // Only things that can be worn roll for rarity, and the rest keep that of their
        // definition.
        if (realm.Item(entry.Item).Slot != EquipmentSlot::None) {
            item.Rarity = ItemRarity::Roll(item.Rarity, monster.Kind->IsBoss, realm.Dice.NextDouble());
        }
        corpse.Items.push_back(std::move(item));
    }
    realm.Corpses[corpse.Id] = corpse;
}

void RemoveDecayed(Realm& realm) {
    std::erase_if(realm.Corpses, [&](const auto& entry) { return realm.Now - entry.second.DiedAt >= CorpseLifeMs; });
}

std::vector<LootItem> Nearby(const Realm& realm, const Player& player) {
    std::vector<LootItem> nearby;
    for (const auto& [id, corpse] : realm.Corpses) {
        if (!Reaches(player, corpse, Reach)) continue;
        for (const LootItem& item : corpse.Items) {
            // Piles of one kind are added up across corpses: 3 in one and 4 in another are listed
            // as 7.
            const auto listed =
                std::ranges::find_if(nearby, [&](const LootItem& other) { return SameKind(item, other); });
            if (listed != nearby.end()) {
                listed->Quantity += item.Quantity;
            } else {
                nearby.push_back(item);
            }
        }
    }
    return nearby;
}

void OnOpen(Realm& realm, Player& player, PacketReader& r) {
    Show(realm, player, Reachable(realm, player, LootMessages::ReadOpenCorpse(r)));
}

void OnTake(Realm& realm, Player& player, PacketReader& r) {
    const TakeLootPayload request = LootMessages::ReadTakeLoot(r);
    Corpse& corpse = Reachable(realm, player, request.CorpseId);
    Take(realm, player, corpse, [&](const LootItem& item) {
        // An index outside the list matches nothing, and the player is then just shown the
        // unchanged contents.
        return request.Index == LootMessages::TakeAll || &item - corpse.Items.data() == request.Index;
    });
    Show(realm, player, corpse);
}

void OnTakeArea(Realm& realm, Player& player, PacketReader& r) {
    // The client may ask for a smaller radius, but a larger one is cut to Reach.
    TakeAround(realm, player, std::min<int>(LootMessages::ReadLootArea(r), Reach),
               [](const LootItem&) { return true; });
}

void OnTakeKind(Realm& realm, Player& player, PacketReader& r) {
    const auto [defId, rarity] = LootMessages::ReadTakeLootItem(r);
    // The quantity of 0 is only a filler, since SameKind doesn't look at it.
    const LootItem kind{defId, 0, rarity};
    TakeAround(realm, player, Reach, [&kind](const LootItem& item) { return SameKind(item, kind); });
}

}  // namespace Tessaril::StandIn::Loot
