/*
 * Builds a table of NPCs by id on first use and answers the lookups from it, until `Clear` drops
 * it and the next lookup reads the folder again.
 */
#include "client/content/npc_catalog.h"

#include "base/string_map.h"
#include "client/content/content_records.h"
#include "platform/app/run_state.h"

namespace Tessaril::Client::NpcCatalog {
namespace {

struct Npcs {
    Table ById;

    void Load() {
        ForEachContentRecord("Npcs", [this](const Json& npc) {
            // A record without an id is skipped.
            if (npc["id"].IsNull()) return;
            const std::string id = npc["id"].String();
            // A missing name falls back to the id. Of the shop, only its presence is kept.
            ById[id] = {npc["name"].String(id), npc["shop"].Exists()};
        });
    }
};

}  // namespace

const Table& All() {
    return RunState<LazyTable<Npcs>>().Get().ById;
}

bool HasShop(std::string_view npcId) {
    const Entry* npc = Lookup(All(), npcId);
    return npc != nullptr && npc->HasShop;
}

std::optional<std::string_view> NameKey(std::string_view npcId) {
    const Entry* npc = Lookup(All(), npcId);
    if (npc == nullptr) return std::nullopt;
    return npc->NameKey;
}

void Clear() {
    RunState<LazyTable<Npcs>>().Clear();
}

}  // namespace Tessaril::Client::NpcCatalog
