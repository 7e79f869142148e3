#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/color.h"
#include "client/content/item_info.h"

/// The items of the content folder "Items", read on first use.
///
/// A malformed file raises the JSON reader's error from the lookup that read it; what came before it stays.
namespace Tessaril::Client::ItemCatalog {

/// The shop's categories, in the order of its filters.
inline constexpr std::array<std::string_view, 9> Categories{"sword", "staff",     "bow",        "fist", "weapon",
                                                            "armor", "accessory", "consumable", "other"};

/// Null for an unknown id. A definition stays valid for the whole run, also after `Clear`.
const ItemInfo* Get(std::string_view id);

/// The localised name, or the id itself for an unknown item. Valid for the whole run.
const std::string& Name(std::string_view id);

/// One of `Categories`.
std::string_view Category(const ItemInfo& info);

/// Whether the class, or its parent, may use the item. With no class, anything is allowed.
bool ClassAllowed(const ItemInfo& info, std::optional<std::string_view> classId);

/// An unknown rarity looks, and parses, as `Common`.
Base::Color RarityColor(Shared::Rarity rarity);
Shared::Rarity ParseRarity(std::string_view text);

void Clear();

}  // namespace Tessaril::Client::ItemCatalog
