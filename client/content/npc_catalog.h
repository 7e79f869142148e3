#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The NPCs of the content folder "Npcs", read on first use.
///
/// A malformed file raises the JSON reader's error from the lookup that read it; what came before it stays.
namespace Tessaril::Client::NpcCatalog {

struct Entry {
    std::string NameKey;
    bool HasShop = false;
};

using Table = std::map<std::string, Entry, std::less<>>;

/// By NPC id. Like the view that `NameKey` returns, it lasts until `Clear`.
const Table& All();

bool HasShop(std::string_view npcId);
std::optional<std::string_view> NameKey(std::string_view npcId);

void Clear();

}  // namespace Tessaril::Client::NpcCatalog
