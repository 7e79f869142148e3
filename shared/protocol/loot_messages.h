#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/definitions/enums.h"
#include "shared/protocol/frame.h"
#include "shared/protocol/packet_reader.h"
#include "shared/world/position.h"

namespace Tessaril::Shared {

struct LootItem {
    std::string DefId{};
    int Quantity = 0;
    Shared::Rarity Rarity = Shared::Rarity::Common;

    bool operator==(const LootItem&) const = default;
};

/// One corpse in view.
struct CorpseSnapshot {
    std::int64_t Id = 0;
    Shared::Position Position{};
    std::string Sprite{};
    std::string NameKey{};
    bool HasLoot = false;
    int AgeMs = 0;  ///< At the moment of sending.
    int LifeMs = 0;

    /// The stage of decay, 0 to 2: one for each third of the lifetime. Without a lifetime it stays 0.
    static int StageAt(double ageMs, double lifeMs);

    bool operator==(const CorpseSnapshot&) const = default;
};

struct TakeLootPayload {
    std::int64_t CorpseId = 0;
    std::uint8_t Index = 0;

    bool operator==(const TakeLootPayload&) const = default;
};

struct TakeLootItemPayload {
    std::string DefId{};
    Shared::Rarity Rarity = Shared::Rarity::Common;

    bool operator==(const TakeLootItemPayload&) const = default;
};

struct CorpseContentsPayload {
    std::int64_t CorpseId = 0;
    std::string NameKey{};
    std::vector<LootItem> Items{};

    bool operator==(const CorpseContentsPayload&) const = default;
};

namespace LootMessages {

/// The `TakeLoot` index that takes every item.
inline constexpr std::uint8_t TakeAll = 255;

// Client to server.

Frame OpenCorpse(std::int64_t corpseId);
std::int64_t ReadOpenCorpse(PacketReader& r);

Frame TakeLoot(std::int64_t corpseId, std::uint8_t index);
TakeLootPayload ReadTakeLoot(PacketReader& r);

/// `radius` is in tiles.
Frame LootArea(std::uint8_t radius);
std::uint8_t ReadLootArea(PacketReader& r);

Frame TakeLootItem(std::string_view defId, Rarity rarity);
TakeLootItemPayload ReadTakeLootItem(PacketReader& r);

// Server to client.

Frame CorpseSpawn(const CorpseSnapshot& corpse);
CorpseSnapshot ReadCorpseSpawn(PacketReader& r);

Frame CorpseDespawn(std::int64_t corpseId);
std::int64_t ReadCorpseDespawn(PacketReader& r);

Frame CorpseContents(std::int64_t corpseId, std::string_view nameKey, std::span<const LootItem> items);
CorpseContentsPayload ReadCorpseContents(PacketReader& r);

/// Sends the first 255 entries, each quantity capped at 65535.
Frame NearbyLoot(std::span<const LootItem> items);
std::vector<LootItem> ReadNearbyLoot(PacketReader& r);

}  // namespace LootMessages

}  // namespace Tessaril::Shared
